/*
 * Sorts the added items by key, so that equal ones become neighbours, and draws each run of equal
 * keys as one instanced call. Entries only point at the caller's items, which must therefore stay
 * in place until `Draw`. The poses go into the matrix buffer in sorted order, which makes a run of
 * items a range of that buffer.
 */
#include "engine/render/passes/DrawList.h"

#include <epoxy/gl.h>

namespace tolvenar {

void DrawList::Add(const DrawItem& item, float error, float rank) {
    entries.push_back({{rank, item.material, item.mesh, item.LevelFor(error), item.pose.Mirrors()}, &item});
}

void DrawList::Draw(const Prepare& prepare) {
    std::vector<Entry> sorted = std::exchange(entries, {});
    if (sorted.empty()) return;
    std::ranges::sort(sorted, std::less{}, &Entry::key);
    matrices.clear();
    for (const Entry& entry : sorted) matrices.push_back(Mat4::Of(entry.item->pose));
    glBindBuffer(GL_ARRAY_BUFFER, matrixBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::span(matrices).size_bytes(), matrices.data(), GL_STREAM_DRAW);

    // Handing the work over in portions lets a software rasteriser's threads start while the rest is still prepared.
    constexpr std::size_t portion = 8000; // triangles
    std::size_t pending = 0;
    // With keys A A B the runs are [0, 2) and [2, 3); `first` is also the run's offset among the
    // matrices.
    for (std::size_t first = 0, end = 0; first < sorted.size(); first = end) {
        const Key& key = sorted[first].key;
        Bounds bounds;
        for (; end < sorted.size() && sorted[end].key == key; ++end) bounds.Include(sorted[end].item->bounds);
        if (prepare) prepare(*key.material, bounds);
        // A mirroring pose reverses the winding of its triangles, so mirrored items can't share a
        // call with others.
        glFrontFace(key.mirrored ? GL_CCW : GL_CW);
        key.mesh->Draw(key.level, matrixBuffer, first, end - first);
        pending += key.mesh->TriangleCount(key.level) * (end - first);
        if (pending < portion) continue;
        glFlush();
        pending = 0;
    }
}

} // namespace tolvenar
