#pragma once

#include "engine/physics/simulation/Proxy.h"

struct btDbvt;

namespace tolvenar::physics {

struct ProxyHit {
    Proxy* proxy = nullptr;
    RayContact contact;
};

/// Finds proxies by place, with one tree of boxes for each layer of each group.
class Broadphase {
public:
    Broadphase();
    ~Broadphase();

    /// Files the proxy under its present bounds. To change its layer or group, remove it first.
    void Place(Proxy& proxy);
    void Remove(Proxy& proxy);
    /// Rebuilds the trees that have grown much, as they do when a scene arrives.
    void Balance();

    /// Replaces `out` with the proxies whose bounds reach into `region`.
    void Find(const Bounds& region, LayerMask layers, unsigned groups, std::vector<Proxy*>& out) const;
    ProxyHit Raycast(const Ray& ray, float reach, LayerMask layers, unsigned groups) const;

private:
    static constexpr int groupCount = 3, treeCount = groupCount * Layer::count;

    void VisitRoots(LayerMask layers, unsigned groups, const auto& visit) const;

    std::unique_ptr<btDbvt[]> trees;
    std::array<std::uint32_t, groupCount> occupied{}; // a bit for each layer
    std::array<int, treeCount> balancedSize{};
    bool grown = false;
};

} // namespace tolvenar::physics
