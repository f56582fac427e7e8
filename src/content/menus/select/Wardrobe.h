#pragma once

#include "content/characters/Roster.h"
#include "content/menus/MenuBuilder.h"

namespace tolvenar {

/// The card on which the picked character turns and changes its skin. There is one, as there is one strip of skins: it
/// moves to whichever page asks for it.
class Wardrobe : public Component {
public:
    enum class Side { Bixel, Santa };

    static constexpr Vec2 size{540, 860};

    /// Also gives the match manager its character display, with the models in the menu's scene.
    static Wardrobe& Add(const MenuBuilder& menus, const List<RosterEntry>& bixels, const List<RosterEntry>& santas);

    /// Moves into `spot`, and shows that side's pick.
    void Show(SceneObject& spot, Side side);

    void OnEnable() override;
    void OnDisable() override;

private:
    SceneObject& AddStudio(SceneObject& managers);
    void AddViewer(SceneObject& card);

    std::array<Ref<SceneObject>, 2> headings, casts; // by side
    Ref<SceneObject> studio, turntable;
    Ref<Image> viewer;
};

/// Puts a rim and a tick on a control for as long as it cannot be pressed, which is how the lists mark their pick.
void MarkWhilePicked(Selectable& control, float corner);

} // namespace tolvenar
