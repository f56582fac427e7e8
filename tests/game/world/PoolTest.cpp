/*
 * Checks when pooled effects and decals return, which entry is handed out next, and in what state.
 * Effects return by their own timer, even after the pool is gone; decals shrink away and are kept
 * apart by id.
 */
#include "game/world/pools/DecalPool.h"
#include "game/world/pools/GeneralPool.h"
#include "support/EngineTest.h"

namespace tolvenar {
namespace {

using PoolTest = EngineTest;

const Template shortEffect{"Effect", [](SceneObject& object) { object.Add<GeneralPoolAdder>().lifetTime = 1; }};

TEST_F(PoolTest, EffectsComeBackByThemselvesAndTheLastBackIsTakenFirst) {
    GeneralPool pool;
    pool.toSpawn = shortEffect;
    const Ref first = pool.GetPooledObject();
    RunFor(0.5f);
    const Ref second = pool.GetPooledObject();
    // At 1.1 seconds the first effect, taken at 0, has lived its one second; the second, taken at
    // 0.5, has not.
    RunFor(0.6f);
    EXPECT_FALSE(first->IsActive());
    EXPECT_TRUE(second->IsActive());
    RunFor(0.5f);
    // Both are back by 1.6 seconds, the second last, so it is taken first.
    EXPECT_EQ(&pool.GetPooledObject(), second.Get());
    EXPECT_TRUE(second->IsActive());

    first->DestroyNow();
    EXPECT_NE(&pool.GetPooledObject(), second.Get()) << "a destroyed entry is replaced by a new one";
}

TEST_F(PoolTest, AnEffectMayOutliveItsPool) {
    auto pool = std::make_unique<GeneralPool>();
    pool->toSpawn = shortEffect;
    const Ref effect = pool->GetPooledObject();
    pool.reset();
    RunFor(1.1f);
    EXPECT_FALSE(effect->IsActive());
}

TEST_F(PoolTest, ADecalStepsBackShrinksFlatAndIsReusedOnlyForItsKind) {
    DecalPool pool;
    Ref<DecalHelper> newest;
    pool.toPool = {"Decal", [&](SceneObject& object) {
                       object.SetLocalScale(2);
                       newest = object.Add<DecalHelper>();
                       newest->shrinkDelay = newest->shrinkTime = newest->id = 1;
                   }};
    const SceneObject& shot = SceneObject::Create("Shot", {10, 0, 0}, Quat::Yaw(90));
    pool.Leave(shot);
    const Ref decal = newest;
    // The shot faces +x, so stepping back 1.25 from x = 10 gives 8.75.
    EXPECT_TRUE(IsNear(decal->object.Position(), {8.75, 0, 0}));
    RunFor(0.9f);
    EXPECT_TRUE(IsNear(decal->object.LocalScale(), {2, 2, 2}));
    RunFor(1.3f);
    // After a second's delay and a second's shrinking, width and height are gone but the depth
    // stays 2.
    EXPECT_TRUE(IsNear(decal->object.LocalScale(), {0, 0, 2}));

    EXPECT_NE(&pool.GetPooledObject(7), decal.Get());
    // The id matches, so the same decal returns at full size.
    pool.Leave(shot, 1);
    EXPECT_TRUE(IsNear(decal->object.LocalScale(), {2, 2, 2}));
}

} // namespace
} // namespace tolvenar
