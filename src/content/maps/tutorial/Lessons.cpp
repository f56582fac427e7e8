/*
 * Sets up the tutorial's two courses, one for the Bixel and one for Santa. Each lesson is a row of
 * data: the help text, a place and a function that gives the step its objective. BuildLessons
 * makes the canvas and the Tutorial first, then AddLessons turns each row into a sleeping step in
 * the glade and a help card on the canvas, stored in matching lists on the Tutorial. Last, the
 * present is linked to its delivery, which needs both steps to exist.
 */
#include "content/art/Art.h"
#include "content/characters/santas/SantaProps.h"
#include "content/items/Items.h"
#include "content/maps/tutorial/TutorialScene.h"
#include "content/solo/Goals.h"
#include "content/solo/HelpCard.h"
#include "content/sound/Sounds.h"
#include "engine/physics/Collider.h"
#include "game/match/input/ActionNames.h"
#include "game/match/solo/Objectives.h"
#include "game/match/solo/Tutorial.h"

namespace tolvenar::tutorial {
namespace {

using namespace actions;
using namespace palette;

// The lists below fill these fields by position, so their order matters. `build` gets an object
// that already stands at `place`, and works relative to it.
struct Lesson {
    Help help;
    Vec3 place;
    /// Gives the step its objective.
    std::function<void(SceneObject& step)> build;
};

// Returns a builder instead of building, since there is no step yet when the lists are written.
// The numbers are captured by value because the builder is called after Ring has returned.
auto Ring(float radius, float pointerHeight = 5) {
    return [=](SceneObject& step) {
        MakeRing(step.Add<TriggerObjective>(), radius);
        AddPointer(step, pointerHeight);
    };
}

void Target(SceneObject& step) {
    auto& target = step.Add<ProjectileTriggerObjective>();
    MakeTarget(target);
    AddCheer(target);
    AddPointer(step, 9);
}

void SnowPile(SceneObject& step) {
    AddCheer(step.Add<ChoccyBlastTriggerObjective>());
    // The trigger reaches from 0.5 below the step to 4.5 above it, around four snowballs at the
    // foot and one on top.
    AddTrigger<SphereCollider>(step, 2.5f, Vec3::up * 2);
    const Shape ball = Ball(1.5f, sky).Lumpy(0.15f, 1).Dusted(white);
    AddModel(step, ball.At(0, 1.4f, 1.9f).Around(4) + ball.At(0, 3.4f, 0) + Eyes(0.4f, 0.55f).At(0, 3.7f, 1.3f));
    AddPointer(step, 6.5f);
}

void Flower(SceneObject& step) {
    step.Add<PickUpObjective>().toSpawn = items::fireFlower;
    AddPointer(step, 4);
}

void Snack(SceneObject& step) {
    step.Add<EatBixelObjective>();
    AddPointer(step, 6);
}

void Present(SceneObject& step) {
    // Sets only what to spawn. The link to the delivery waits for BuildLessons, as that step is
    // made later.
    step.Add<PresentObjective>().toSpawn = GiftTemplate();
    AddPointer(step, 6, 1.4f);
}

void Delivery(SceneObject& step) {
    step.Add<PresentDeliveredObjective>();
    AddPointer(step, 8, 1.6f);
}

// Listed in the order of the course, which also gives the cards their numbers. Most places are the
// points the glade is built to, so a ring moves with its tower or present. The snowballs sit at
// 0.2 because the peppermint under them is that thick.
List<Lesson> BixelLessons() {
    return {
        {{"First steps", "Follow the biscuits to the glowing ring.", {{moveVertical, "Walk"}, {lookVertical, "Look"}}},
         gateway,
         Ring(4.5f)},
        {{"Jump", "Hop on top of the big present.", {{jump, "Jump"}}}, parcelTop, Ring(5)},
        {{"Climb",
          "Jump at the tower's striped bars, then keep going up.",
          {{moveVertical, "Hold forward"}, {jump, "Spring up"}}},
         towerTop,
         // All of the top counts: a flip off a side column lands near an edge, or carries the climber over.
         [](SceneObject& step) {
             // The ring's own trigger stays and the box is added to it. The box spans 0.2 to 5.2
             // above the tower's top, so it takes in none of the wall below.
             Ring(6)(step);
             AddTrigger<BoxCollider>(step, Vec3{17, 5, 17}, Vec3::up * 2.7f);
         }},
        {{"Dash", "Each Bixel has its own move. Hop down and dash to the ring.", {{shift, "Dash"}}},
         crossroads,
         Ring(4.5f)},
        {{"Hide", "Walk under the low deck, where Santa won't fit."}, crawlway, Ring(4.5f, 7)},
        // High over the deck: a Bixel's hand is lower than its deck, so a target beyond it caught the chips that
        // the camera, higher and further back, showed going clear.
        {{"Attack", "Aim at the target and throw a chocolate chip.", {{leftClick, "Throw"}}},
         crawlway + Vec3::up * 18,
         Target},
        {{"Chip burst", "It hits all around you. Try it beside the snowballs.", {{rightClick, "Burst"}}},
         {0, 0.2f, 30},
         SnowPile},
        {{"Pick up", "Items make you stronger. Go and take the fire flower.", {{pickUp, "Pick up"}}},
         {-30, 2, 48},
         Flower},
        {{"Here comes Santa!",
          "This one is harmless, but others bite. Knock him over!",
          {{leftClick, "Attack"}, {rightClick, "Burst"}}},
         santaSpawn,
         [](SceneObject& step) { step.Add<SantaSpawnObjective>(); }},
    };
}

// The present has to come before the delivery, since Santa carries it from one to the other: from
// the middle of the green at z = 36 to z = 72, which is 18 short of the tree.
List<Lesson> SantaLessons() {
    return {
        {{"Big boots",
          "Stomp over to the glowing ring.",
          {{moveVertical, "Walk"}, {lookVertical, "Look"}, {jump, "Jump"}}},
         {0, 0, 56},
         Ring(7, 7)},
        {{"Candy gun", "Shoot the target. The gun reloads by itself.", {{leftClick, "Shoot"}}}, {-22, 14, 92}, Target},
        {{"Present bomb",
          "Bombs hit all that is near. Lob one at the next target.",
          {{shift, "Hold to aim, let go to throw"}}},
         {28, 3.5f, 76},
         Target},
        {{"Snack time",
          "Go near the Bixel and look at it until it lights up, then grab it.",
          {{rightClick, "Grab, then again while the ring is green"}}},
         {32, 2, 58},
         Snack},
        {{"The hunt",
          "Shoot it or eat it! Four snacks fill your ultimate.",
          {{rightClick, "Grab"}, {ultimate, "Ultimate"}}},
         // On the green, clear of the houses.
         {24, 2, 40},
         [](SceneObject& step) { step.Add<BixelSpawnObjective>(); }},
        {{"Back to work", "Go and take the present on the big peppermint.", {{rightClick, "Pick up"}}},
         {0, 2.4f, 36},
         Present},
        {{"Special delivery", "Carry the present to the Christmas tree."}, tree + Vec3::back * 18, Delivery},
    };
}

void AddLessons(const List<Lesson>& lessons, SceneObject& root, SceneObject& canvas, List<Ref<SceneObject>>& steps,
                List<Ref<SceneObject>>& cards) {
    // Each pass adds one step and one card, so the same index in both lists means the same lesson.
    // Never add to one list alone.
    for (const Lesson& lesson : lessons) {
        // Turned towards the middle of the glade.
        SceneObject& step = root.AddChild(lesson.help.title, lesson.place, Quat::Yaw(lesson.place.x > 0 ? 250 : 110));
        lesson.build(step);
        // Switched off once it is built, so the whole course exists from the start but its
        // objectives wait to be turned on.
        step.SetActive(false);
        // Must come before the card is made, because the count so far is the card's number: the
        // first Bixel card gets 1 of 9, where the other order would give 0.
        steps.Add(step);
        cards.Add(AddHelpCard(canvas, lesson.help, steps.Count(), lessons.Count()));
        AddWayHint(*cards.back(), step);
        // Tied to enabling, so the chime sounds when the card appears. It is not positional, as
        // the card has no place in the glade.
        AddSound(*cards.back(), sounds::Notify, {.playOnEnable = true, .positional = false});
    }
}

} // namespace

void BuildLessons(Scene& scene) {
    // The canvas comes first because the announcements and cards are made on it.
    SceneObject& canvas = scene.Add("Help");
    MakeHelpCanvas(canvas);
    auto& tutorial = scene.Add("Tutorial").Add<Tutorial>();
    tutorial.welcomeText = AddAnnouncement(canvas, "Welcome!", "Take your time: nothing here can knock you out.");
    tutorial.completeText = AddAnnouncement(canvas, "Well done!", "You are ready for the party.");
    AddSound(*tutorial.completeText, sounds::Fanfare, {.playOnEnable = true, .positional = false});
    // Both courses hang under the same object but fill their own lists, so the card numbers start
    // again at 1 for Santa.
    AddLessons(BixelLessons(), tutorial.object, canvas, tutorial.objectives, tutorial.mobileHelpTexts);
    AddLessons(SantaLessons(), tutorial.object, canvas, tutorial.santaObjectives, tutorial.santaMobileHelpTexts);
    // The steps are switched off by now, so the search has to include inactive objects. It relies
    // on SantaLessons holding one present and one delivery: with either gone there would be
    // nothing to link.
    tutorial.object.GetInChildren<PresentObjective>(Search::All)->p =
        tutorial.object.GetInChildren<PresentDeliveredObjective>(Search::All);
}

} // namespace tolvenar::tutorial
