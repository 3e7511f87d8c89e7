/*
 * Tests object pools: which item comes out next, what a return does and how borrowed items are
 * reset. An item travels from Get to Return and back again, with the pool's actions run on the
 * way. Two of the tests use shared application pools, the others build their own.
 */
#include "app/sound/ActiveAudioSource.h"
#include "app/utilities/GamePools.h"
#include "app/utilities/Pools.h"
#include "foundation/pooling/PoolDelegates.h"

using namespace engine;
using Tarvo::Pool, Tarvo::Pools;

TEST(Pool, ReusesTheFirstReturnedAndIgnoresStrangersAndRepeats) {
    Pool<Ref<Object>> pool(New<Object>);
    int returns = 0;
    pool.ReturnAction += {kNoOwner, [&](const Ref<Object>&) { ++returns; }};
    Ref<Object> first = pool.Get();
    Ref<Object> second = pool.Get();
    // A stranger, then second, a repeat of second, and first: two of the four returns count, and
    // second is now at the head of the queue.
    for (const Ref<Object>& item : {New<Object>(), second, second, first}) pool.Return(item);
    EXPECT_EQ(returns, 2);
    bool isNew = true;
    EXPECT_EQ(pool.Get(isNew), second);
    EXPECT_FALSE(isNew);
    EXPECT_EQ(pool.Get(), first);
    pool.Get(isNew);
    EXPECT_TRUE(isNew);
}

TEST(Pool, AWrapperReturnsItsItemOnlyOnce) {
    auto& pool = Tarvo::GamePools::Instance().SharkTypesList;
    decltype(pool.Get()) list;
    {
        auto pooled = pool.GetPooled();
        pooled.Value->resize(3);
        // Dispose returns the list early. The wrapper's destructor must not return it again at the
        // end of the block, or the last Get would hand out a list that is still in use.
        pooled.Dispose();
        list = pool.Get();
        EXPECT_EQ(list, pooled.Value);
        EXPECT_TRUE(list->empty());
    }
    EXPECT_NE(pool.Get(), list);
}

TEST(Pool, SoundEntriesComeOutCleared) {
    auto& pool = Pools::Instance().AudioSources;
    // The temporary wrapper dies at the end of this statement, so the entry goes back with 5 in
    // it.
    pool.GetPooled().Value->m_id = SoundEffect{5};
    EXPECT_EQ(pool.Get()->m_id, SoundEffect{-1});
}

TEST(Pool, ViewsAreShownWhileBorrowed) {
    using namespace Tarvo::PoolDelegates;
    Handle<GameObject> prefab = GameObject::Create("Step");
    Handle<Transform> container = GameObject::Create("Steps")->GetTransform();
    Pool<Handle<GameObject>> pool([=] { return InstantiatePrefabCreateAction(prefab, container); });
    pool.GetAction += EnableGameObjectAction<GameObject>;
    pool.ReturnAction += DisableGameObjectAction<GameObject>;
    Handle<GameObject> first = pool.Get();
    Handle<GameObject> second = pool.Get();
    pool.ReturnAll();
    EXPECT_EQ(pool.Get(), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    // The third Get made no new view, and a disabled view stays in the container.
    EXPECT_EQ(container->ChildCount(), 2);
}
