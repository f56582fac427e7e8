/*
 * Makes ever coarser index lists over a mesh's unchanged vertices, by collapsing the edges that
 * alter its shape and look least. `DetailLevels` drives one `Simplifier` with a rising error, and
 * each `Reduce` starts from what the last one left. Within a round, collapses are priced, sorted
 * and applied against links made beforehand; flat triangles are then dropped and the links made
 * anew before they are read again. Quadrics add up as points merge, so later rounds still measure
 * against the first surface.
 */
#include "engine/render/scenery/Simplifier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>

namespace tolvenar {
namespace {

using Index = std::uint32_t;

/// The weighted mean of the squared distances to a set of planes.
struct Quadric {
    // The terms of w(ax + by + cz + d)² multiplied out, so that planes are added by adding
    // numbers.
    double xx = 0, yy = 0, zz = 0, xy = 0, xz = 0, yz = 0, x = 0, y = 0, z = 0, constant = 0, weight = 0;

    static Quadric OfPlane(Vec3 point, Vec3 normal, double w) {
        double a = normal.x, b = normal.y, c = normal.z, d = -(a * point.x + b * point.y + c * point.z);
        return {w * a * a, w * b * b, w * c * c, w * a * b, w * a * c, w * b * c,
                w * a * d, w * b * d, w * c * d, w * d * d, w};
    }
    void operator+=(const Quadric& q) {
        *this = {xx + q.xx,        yy + q.yy, zz + q.zz, xy + q.xy, xz + q.xz,
                 yz + q.yz,        x + q.x,   y + q.y,   z + q.z,   constant + q.constant,
                 weight + q.weight};
    }
    // Gives a squared distance, which is why `Reduce` squares its error. With the planes y = 0 at
    // weight 1 and x = 0 at weight 3, the point (2, 1, 0) gives (1 + 12) / 4 = 3.25. An empty
    // quadric gives 0 thanks to the tiny addend.
    float At(Vec3 p) const {
        double sum = p.x * (xx * p.x + 2 * (xy * p.y + xz * p.z + x)) + p.y * (yy * p.y + 2 * (yz * p.z + y)) +
                     p.z * (zz * p.z + 2 * z) + constant;
        return static_cast<float>(std::abs(sum) / (weight + 1e-20));
    }
};

/// Collapses edges, cheapest first. Vertices in one place (the two sides of a crease or a colour border) make one
/// "point", named after the first of them, and move together so that no crack opens.
class Simplifier {
public:
    // Each step needs the one before: flat triangles are told by point, links by the triangles
    // left, borders by the links. The vertices are only referred to, so the mesh has to outlive
    // this object.
    Simplifier(const Mesh& mesh, Borders borders) : vertices(mesh.vertices), indices(mesh.indices) {
        Weld();
        DropFlatTriangles();
        LinkTriangles();
        MeasurePlanes(borders);
    }

    const std::vector<Index>& Reduce(float error) {
        constexpr int mostRounds = 4;
        for (int round = 0; round < mostRounds; ++round) {
            std::size_t before = indices.size();
            CollapseRound(error * error);
            DropFlatTriangles();
            LinkTriangles();
            // Ends once a round removes 4% or less: of 3000 indices, losing 120 ends it and losing
            // 123 goes on.
            if ((before - indices.size()) * 25 <= before) break;
        }
        return indices;
    }

private:
    struct Collapse {
        float cost;
        Index from, to;
    };

    Vec3 Place(Index vertex) const { return vertices[vertex].position; }
    Index PointAt(Index corner) const { return pointOf[indices[corner]]; }
    static Index Next(Index corner) { return corner % 3 == 2 ? corner - 2 : corner + 1; }
    std::span<const Index> CornersAt(Index point) const {
        return {corners.data() + firstCorner[point], corners.data() + firstCorner[point + 1]};
    }

    // Positions are rounded to steps of 1/4096, so 0.5 and 0.50005 both become 2048. Sorting puts
    // equal ones side by side, lowest vertex first, and its index is handed down the run.
    void Weld() {
        constexpr float grain = 4096;
        std::vector<std::pair<std::array<int, 3>, Index>> sorted;
        sorted.reserve(vertices.size());
        auto snap = [](float value) { return static_cast<int>(std::floor(value * grain + 0.5f)); };
        for (Index i = 0; i < vertices.size(); ++i)
            sorted.push_back({{snap(Place(i).x), snap(Place(i).y), snap(Place(i).z)}, i});
        std::ranges::sort(sorted);
        pointOf.resize(vertices.size());
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            bool repeated = i > 0 && sorted[i].first == sorted[i - 1].first;
            pointOf[sorted[i].second] = repeated ? pointOf[sorted[i - 1].second] : sorted[i].second;
        }
    }

    void DropFlatTriangles() {
        std::size_t kept = 0;
        for (Index i = 0; i < indices.size(); i += 3) {
            if (PointAt(i) == PointAt(i + 1) || PointAt(i + 1) == PointAt(i + 2) || PointAt(i) == PointAt(i + 2))
                continue;
            for (Index k = 0; k < 3; ++k) indices[kept++] = indices[i + k];
        }
        indices.resize(kept);
    }

    void LinkTriangles() {
        // A counting sort. Points with 2, 0 and 3 corners give running sums 2, 2, 5, 5; filling
        // each group from its end lowers them to the starts 0, 2, 2, 5, and the last entry stays
        // as the end of the final group.
        firstCorner.assign(vertices.size() + 1, 0);
        for (Index i = 0; i < indices.size(); ++i) ++firstCorner[PointAt(i)];
        std::partial_sum(firstCorner.begin(), firstCorner.end(), firstCorner.begin());
        corners.resize(indices.size());
        for (Index i = 0; i < indices.size(); ++i) corners[--firstCorner[PointAt(i)]] = i;
    }

    void MeasurePlanes(Borders borders) {
        constexpr float borderWeight = 2;
        quadrics.resize(vertices.size());
        pinned.resize(vertices.size());
        for (Index corner = 0; corner < indices.size(); ++corner) {
            Index a = PointAt(corner), b = PointAt(Next(corner)), c = PointAt(Next(Next(corner)));
            Vec3 edge = Place(b) - Place(a), across = Cross(edge, Place(c) - Place(a));
            float area = across.Length();
            if (area <= 0) continue;
            quadrics[a] += Quadric::OfPlane(Place(a), across / area, std::sqrt(area));
            const auto around = CornersAt(b);
            // The neighbour across an edge runs along it the other way, from b to a. Colours are
            // compared at b only; those at a are compared when the loop reaches the neighbour's
            // corner.
            const auto twin = std::ranges::find(around, a, [&](Index other) { return PointAt(Next(other)); });
            const bool open = twin == around.end();
            if (!open && vertices[indices[*twin]].color == vertices[indices[Next(corner)]].color) continue;
            if (open && borders == Borders::Pinned) pinned[a] = pinned[b] = true;
            // A border, open or between two colours, keeps its line by means of a plane standing on it.
            Quadric fence =
                Quadric::OfPlane(Place(a), Cross(edge, across / area).Normalized(), edge.Length() * borderWeight);
            quadrics[a] += fence;
            quadrics[b] += fence;
        }
    }

    float Unlikeness(Index first, Index second) const {
        constexpr float normalWeight = 0.004f, colorWeight = 1.5f, uvWeight = 1e-4f;
        const Vertex &a = vertices[first], &b = vertices[second];
        Vec3 turn = a.normal - b.normal, hue{a.color.r - b.color.r, a.color.g - b.color.g, a.color.b - b.color.b};
        float fade = std::abs(a.color.a - b.color.a) + std::abs(a.glow - b.glow),
              slide = std::abs(a.uv.x - b.uv.x) + std::abs(a.uv.y - b.uv.y);
        // For unit normals this is 0 when alike and 2 at a right angle, which scores 0.004 * 2 * 9
        // = 0.072.
        float bend = Dot(turn, turn);
        return normalWeight * bend * (1 + 4 * bend) + colorWeight * (Dot(hue, hue) + fade * fade) + uvWeight * slide;
    }

    /// The vertex of `point` that best stands in for `vertex`, and how badly it does.
    std::pair<float, Index> StandIn(Index vertex, Index point) const {
        std::pair<float, Index> best{INFINITY, point};
        Index last = ~Index{0};
        for (Index corner : CornersAt(point)) {
            if (std::exchange(last, indices[corner]) != indices[corner])
                best = std::min(best, {Unlikeness(vertex, last), last});
        }
        return best;
    }

    float Cost(Index from, Index to, float limit) const {
        float shape = quadrics[from].At(Place(to)), look = 0;
        if (shape > limit) return shape;
        Index last = ~Index{0};
        for (Index corner : CornersAt(from)) {
            if (std::exchange(last, indices[corner]) != indices[corner]) look = std::max(look, StandIn(last, to).first);
        }
        Vec3 edge = Place(to) - Place(from);
        return shape + look * Dot(edge, edge);
    }

    // True if a triangle that survives the collapse would turn by a right angle or more, or lose
    // its area. Triangles holding both ends vanish, and those already flat don't count. `PointAt`
    // reads the current indices, so earlier moves in this round are seen.
    bool Folds(const Collapse& collapse) const {
        return std::ranges::any_of(CornersAt(collapse.from), [&](Index corner) {
            Index b = PointAt(Next(corner)), c = PointAt(Next(Next(corner)));
            if (b == collapse.to || c == collapse.to || b == c) return false;
            Vec3 far = Place(c) - Place(b);
            return Dot(Cross(far, Place(collapse.from) - Place(b)), Cross(far, Place(collapse.to) - Place(b))) <= 0;
        });
    }

    std::vector<Collapse> Candidates(float limit) const {
        std::vector<Collapse> candidates;
        for (Index point = 0; point < vertices.size(); ++point) {
            if (pinned[point]) continue;
            // Starting from the limit means that only a collapse strictly below it is offered. A
            // pinned point never moves, but others may still move onto it.
            Collapse best{limit, point, point};
            for (Index corner : CornersAt(point)) {
                Index to = PointAt(Next(corner));
                if (float cost = Cost(point, to, best.cost); cost < best.cost) best = {cost, point, to};
            }
            if (best.to != point) candidates.push_back(best);
        }
        std::ranges::sort(candidates, {}, &Collapse::cost);
        return candidates;
    }

    void CollapseRound(float limit) {
        std::vector<char> touched(vertices.size());
        for (const Collapse& collapse : Candidates(limit)) {
            if (touched[collapse.from] || touched[collapse.to] || Folds(collapse)) continue;
            // Both ends sit out the rest of the round: their prices are out of date, and
            // `CornersAt(to)` lacks the corners just gained until the links are made anew.
            touched[collapse.from] = touched[collapse.to] = true;
            quadrics[collapse.to] += quadrics[collapse.from];
            for (Index corner : CornersAt(collapse.from))
                indices[corner] = StandIn(indices[corner], collapse.to).second;
        }
    }

    const std::vector<Vertex>& vertices;
    std::vector<Index> indices;
    std::vector<Index> pointOf;
    std::vector<Quadric> quadrics;
    std::vector<char> pinned;
    std::vector<Index> corners, firstCorner; // positions in `indices`, grouped by point
};

} // namespace

std::vector<DetailLevel> DetailLevels(const Mesh& mesh, Borders borders) {
    constexpr std::size_t fewIndices = 3 * 24;
    constexpr int mostLevels = 18;
    constexpr float coarsestFirstError = 0.01f;

    std::vector<DetailLevel> levels{{0, mesh.indices}};
    if (mesh.indices.size() <= fewIndices) return levels;
    float reach = 0;
    for (const Vertex& vertex : mesh.vertices)
        reach = std::max(reach, Distance(vertex.position, mesh.vertices[0].position));
    Simplifier simplifier(mesh, borders);
    // A reach of 2 starts at 2 / 512 = 0.0039 and tries at most eleven errors before passing 2 /
    // 12; a reach of 10 is held to 0.01.
    float error = std::min(reach / 512, coarsestFirstError);
    for (int i = 0; i < mostLevels && levels.back().indices.size() > fewIndices && error < reach / 12;
         ++i, error *= levelStep) {
        const auto& indices = simplifier.Reduce(error);
        // A level is kept only if it saves over a tenth of the last one kept. The indices are
        // copied here, as the next `Reduce` changes them.
        if (indices.size() * 10 < levels.back().indices.size() * 9) levels.push_back({error, indices});
    }
    return levels;
}

} // namespace tolvenar
