/*
 * Supplies the one build step that gives a scene its night sky. A single object carries the
 * colours, stars, aurora and fog, and the snowfall plays on that same object, so removing it
 * removes both.
 */
#include "content/art/Effects.h"
#include "content/art/Palette.h"
#include "content/menus/Menus.h"
#include "engine/render/Atmosphere.h"

namespace tolvenar {
namespace {

void AddNightSky(Scene& scene) {
    SceneObject& sky = scene.Add("Sky");
    sky.Add<Atmosphere>(Climate{.zenith = Color::Hex(0x141a42),
                                .horizon = Color::Hex(0x5a55a8),
                                .stars = 1,
                                .clouds = 0,
                                .aurora = palette::mint,
                                .fogColor = Color::Hex(0xa7b4ea)});
    AddPlayingEffect(sky, effects::Snowfall());
}

} // namespace

List<SceneStep> MenuSceneSteps() { return {AddNightSky}; }

} // namespace tolvenar
