#pragma once

#include "engine/navigation/NavMesh.h"

class dtPathCorridor;

namespace tolvenar {

/// An agent's place on a mesh and its way from there, with the next corner to head for.
class NavRoute {
public:
    NavRoute();
    ~NavRoute();

    /// Stands at the place, with nowhere to go.
    void Reset(const NavMesh& on, const NavPoint& place);
    /// False when the way ends short of the goal.
    bool Plan(const NavPoint& goal);
    /// Slides along the mesh. After a move that was not straight for the corner, say that it `strayed`.
    void MoveTo(Vec3 point, bool strayed);
    /// Goes on from the far end of the link that starts at the corner.
    bool CrossLink();

    Vec3 Position() const;
    Vec3 Corner() const { return corner; }
    bool IsAtCorner() const;
    bool CornerStartsLink() const { return link != 0; }
    float Remaining() const {
        return IsAtCorner() && beyondCorner == 0 ? 0 : Distance(Position(), corner) + beyondCorner;
    }

private:
    unsigned LinkUnderfoot() const;
    void Survey();

    const NavMesh* mesh = nullptr;
    std::unique_ptr<dtPathCorridor> corridor;
    Vec3 corner;
    float beyondCorner = 0;
    unsigned link = 0;
};

} // namespace tolvenar
