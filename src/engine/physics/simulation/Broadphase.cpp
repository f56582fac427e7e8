/*
 * Files proxies in Bullet's bounding box trees and answers region and ray queries from them. Place
 * and Remove keep `occupied` in step with the trees that hold leaves, and VisitRoots relies on it
 * to hand Descend a root that exists. Place also notes when a tree has outgrown its last
 * balancing, and the rebuilding waits for Balance. Leaf boxes may be roomier than the proxies in
 * them, so both queries test the proxy itself at the end.
 */
#include "engine/physics/simulation/Broadphase.h"

#include "engine/physics/geometry/BulletMath.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <bit>

namespace tolvenar::physics {
namespace {

// A proxy that moves gets a roomy box, so that its tree changes only every few steps.
constexpr float slack = 1.5f;
constexpr float stepsAhead = 6;

// The group has to be a single bit among the lowest `groupCount`: a value of 4 gives index 2.
int GroupIndex(const Proxy& proxy) { return std::countr_zero(static_cast<unsigned>(proxy.group)); }

int TreeIndex(const Proxy& proxy) { return GroupIndex(proxy) * Layer::count + proxy.layer.index; }

btDbvtVolume Volume(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet<btVector3>(bounds.min), ToBullet<btVector3>(bounds.max));
}

Bounds BoundsOf(const btDbvtNode& node) { return {FromBullet(node.volume.Mins()), FromBullet(node.volume.Maxs())}; }

// Recurses into one child and loops on the other. The test runs anew at each node, so a ray whose
// reach has shrunk skips more of the tree.
void Descend(const btDbvtNode* node, const auto& enters, const auto& visit) {
    for (; enters(BoundsOf(*node)); node = node->childs[1]) {
        if (node->isleaf()) return visit(*static_cast<Proxy*>(node->data));
        Descend(node->childs[0], enters, visit);
    }
}

} // namespace

Broadphase::Broadphase() : trees(std::make_unique<btDbvt[]>(treeCount)) {}

Broadphase::~Broadphase() = default;

// A new proxy gets a tight box, and a roomy one once it leaves that. Until it leaves the roomy
// box, nothing changes. The tree keeps the proxy's address, so the proxy must stay where it is
// until removed.
void Broadphase::Place(Proxy& proxy) {
    btDbvt& tree = trees[TreeIndex(proxy)];
    if (!proxy.leaf) {
        proxy.leaf = tree.insert(Volume(proxy.bounds), &proxy);
        occupied[GroupIndex(proxy)] |= LayerMask(proxy.layer).Bits();
        grown = grown || tree.m_leaves > 2 * balancedSize[TreeIndex(proxy)];
    } else if (!proxy.leaf->volume.Contain(Volume(proxy.bounds))) {
        btDbvtVolume roomy = Volume(Swept(Grown(proxy.bounds, slack), proxy.travel * stepsAhead));
        tree.update(proxy.leaf, roomy);
    }
}

void Broadphase::Remove(Proxy& proxy) {
    if (!proxy.leaf) return;
    btDbvt& tree = trees[TreeIndex(proxy)];
    tree.remove(std::exchange(proxy.leaf, nullptr));
    int& balanced = balancedSize[TreeIndex(proxy)];
    // A shrunken tree must be able to count as grown again. With 100 balanced and 10 leaves left
    // the mark drops to 21, so the 43rd leaf calls for a rebuild instead of the 201st.
    balanced = std::min(balanced, 2 * tree.m_leaves + 1);
    if (tree.empty()) occupied[GroupIndex(proxy)] &= ~LayerMask(proxy.layer).Bits();
}

void Broadphase::Balance() {
    constexpr int pairedExactly = 16; // leaves; below this a branch is built by the slow, best method
    if (!std::exchange(grown, false)) return;
    for (int i = 0; i < treeCount; ++i) {
        if (trees[i].m_leaves <= 2 * balancedSize[i]) continue;
        balancedSize[i] = trees[i].m_leaves;
        // Bullet reuses the leaf nodes here, so each proxy's `leaf` stays valid.
        trees[i].optimizeTopDown(pairedExactly);
    }
}

void Broadphase::VisitRoots(LayerMask layers, unsigned groups, const auto& visit) const {
    for (int group = 0; group < groupCount; ++group) {
        if ((groups >> group & 1) == 0) continue;
        // Clears the lowest set bit each time: 101000 in binary visits layers 3 and 5.
        for (auto left = occupied[group] & layers.Bits(); left != 0; left &= left - 1)
            visit(trees[group * Layer::count + std::countr_zero(left)].m_root);
    }
}

void Broadphase::Find(const Bounds& region, LayerMask layers, unsigned groups, std::vector<Proxy*>& out) const {
    out.clear();
    const auto reaches = [&](const Bounds& bounds) { return Overlap(bounds, region); };
    const auto keep = [&](Proxy& proxy) {
        if (reaches(proxy.bounds)) out.push_back(&proxy);
    };
    VisitRoots(layers, groups, [&](const btDbvtNode* root) { Descend(root, reaches, keep); });
}

ProxyHit Broadphase::Raycast(const Ray& ray, float reach, LayerMask layers, unsigned groups) const {
    constexpr float seam = 1e-3f; // a ray along a box's very edge still counts
    // A huge finite number replaces infinity, which times zero would be no number at all.
    const auto invert = [](float value) { return std::abs(value) > 1e-12f ? 1 / value : 1e12f; };
    const Vec3 inverse{invert(ray.direction.x), invert(ray.direction.y), invert(ray.direction.z)};
    // Shifting the start both ways widens each box by `seam` on every side.
    const Vec3 lowStart = ray.origin + Vec3::one * seam, highStart = ray.origin - Vec3::one * seam;
    const auto crosses = [&](const Bounds& bounds) {
        const Vec3 low = (bounds.min - lowStart) * inverse, high = (bounds.max - highStart) * inverse;
        const Vec3 in = Min(low, high), out = Max(low, high);
        return std::max(std::max(in.x, in.y), std::max(in.z, 0.f)) <=
               std::min(std::min(out.x, out.y), std::min(out.z, reach));
    };
    ProxyHit nearest;
    const auto test = [&](Proxy& proxy) {
        if (const auto contact = Cast(ray, reach, proxy.shape)) {
            // No comparison is needed, because Cast accepts nothing beyond `reach`, which shrinks
            // with each hit.
            nearest = {&proxy, *contact};
            reach = contact->distance;
        }
    };
    VisitRoots(layers, groups, [&](const btDbvtNode* root) { Descend(root, crosses, test); });
    return nearest;
}

} // namespace tolvenar::physics
