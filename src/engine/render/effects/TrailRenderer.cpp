/*
 * Records where the object has been as timed marks and draws a ribbon through them. Advance trims
 * the old end before it extends the new one, and Draw only reads the marks.
 */
#include "engine/render/effects/TrailRenderer.h"

namespace tolvenar {

bool TrailRenderer::Advance() {
    constexpr float spacing = 0.4f;
    constexpr float longestStep = 40; // anything more in one frame is a teleport
    if (!IsLive()) return false;

    // Marks go while the one after them has expired too, which leaves one expired mark to slide
    // from. At an expiry of 0.7, marks at 0.6, 0.65 and 0.8 lose the first, and the tail moves a
    // third of the way from the second to the last.
    const float expired = Time::Now() - time;
    while (!marks.empty() && marks[marks.size() > 1 ? 1 : 0].time <= expired) marks.erase(marks.begin());
    if (marks.size() > 1 && marks[0].time < expired) // the tail slides, instead of jumping from mark to mark
        marks[0] = {Lerp(marks[0].position, marks[1].position, InverseLerp(marks[0].time, marks[1].time, expired)),
                    expired};
    if (!emitting) return true;

    const Vec3 head = object.Position();
    if (!marks.empty() && Distance(marks.back().position, head) > longestStep) Clear();
    // The newest mark follows the object until it is `spacing` away from the one before, so slow
    // movement does not pile up marks.
    if (marks.size() > 1 && Distance(marks[marks.size() - 2].position, head) < spacing)
        marks.back().position = head;
    else if (marks.empty() || marks.back().position != head)
        marks.push_back({head, Time::Now()});
    return true;
}

// Reversed, because a ribbon's style starts at the head.
void TrailRenderer::Draw(EffectBatch& batch) const {
    std::vector<Vec3> path;
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) path.push_back(mark->position);
    DrawThrough(batch, path);
}

} // namespace tolvenar
