#include "engine/render/passes/DrawList.h"

#include <epoxy/gl.h>

namespace tolvenar {

void DrawList::Add(const DrawItem& item, float error, float rank) {
    const std::size_t level = item.mesh->LevelFor(error / item.pose.LargestScale());
    entries.push_back({{rank, item.material, item.mesh, level, item.pose.Mirrors()}, &item});
}

void DrawList::Draw(const Prepare& prepare) {
    std::vector<Entry> sorted = std::exchange(entries, {});
    if (sorted.empty()) return;
    std::ranges::sort(sorted, std::less{}, &Entry::key);
    matrices.clear();
    for (const Entry& entry : sorted) matrices.push_back(Mat4::Of(entry.item->pose));
    glBindBuffer(GL_ARRAY_BUFFER, matrixBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::span(matrices).size_bytes(), matrices.data(), GL_STREAM_DRAW);

    for (std::size_t first = 0, end = 0; first < sorted.size(); first = end) {
        const Key& key = sorted[first].key;
        Bounds bounds;
        for (; end < sorted.size() && sorted[end].key == key; ++end) bounds.Include(sorted[end].item->bounds);
        if (prepare) prepare(*key.material, bounds);
        glFrontFace(key.mirrored ? GL_CCW : GL_CW);
        key.mesh->Draw(key.level, matrixBuffer, first, end - first);
    }
}

} // namespace tolvenar
