/*
 * Checks how delegates compare and how an event calls, removes and clears its listeners. Identity
 * is what ties the two together: a listener is removed by building an equal delegate again, so the
 * equality rules come first and the removal tests rest on them. The last tests change an event
 * from inside its own call, where the running call must keep the list it started with.
 */
#include "engine/core/Delegate.h"

#include <gtest/gtest.h>

#include <vector>

using namespace mm;

namespace {

// Logs id * 100 + v, so one number tells who was called and with what: listener 2 given 5 logs
// 205.
struct Listener {
    std::vector<int>* seen;
    int id;
    void OnValue(int v) { seen->push_back(id * 100 + v); }
    void Other(int v) { seen->push_back(-v); }
};

TEST(DelegateTest, MemberDelegatesMadeAnewCompareEqual) {
    std::vector<int> seen;
    Listener a{&seen, 1}, b{&seen, 2};
    using D = Delegate<void(int)>;
    EXPECT_EQ(D::From(&a, &Listener::OnValue), D::From(&a, &Listener::OnValue));
    EXPECT_FALSE(D::From(&a, &Listener::OnValue) == D::From(&b, &Listener::OnValue));
    EXPECT_FALSE(D::From(&a, &Listener::OnValue) == D::From(&a, &Listener::Other));
    D lambda([](int) {});
    D copy = lambda;
    EXPECT_EQ(lambda, copy);
    // Two lambdas written separately differ even when their code is the same, so a lambda can be
    // removed only through a kept copy or a shared key.
    EXPECT_FALSE(lambda == D([](int) {}));
    int key = 0;
    EXPECT_EQ(D([](int) {}, &key), D([](int) {}, &key));
}

TEST(DelegateTest, RemoveByIdentity) {
    std::vector<int> seen;
    Listener a{&seen, 1}, b{&seen, 2};
    Event<int> event;
    event += Delegate<void(int)>::From(&a, &Listener::OnValue);
    event += Delegate<void(int)>::From(&b, &Listener::OnValue);
    event += Delegate<void(int)>::From(&a, &Listener::OnValue);
    EXPECT_TRUE(event.Remove(Delegate<void(int)>::From(&a, &Listener::OnValue)));  // the last one added
    event.Invoke(5);
    // The order shows which entry went: removing the first one instead would leave 205 before 105.
    EXPECT_EQ(seen, (std::vector<int>{105, 205}));
    EXPECT_FALSE(event.Remove(Delegate<void(int)>::From(&a, &Listener::Other)));
    // Drops what is left of this object's entries without naming the method.
    event.RemoveTarget(&a);
    seen.clear();
    event.Invoke(1);
    EXPECT_EQ(seen, (std::vector<int>{201}));
}

TEST(DelegateTest, ChangesDuringInvocationApplyNextTime) {
    Event<> event;
    std::vector<int> order;
    Delegate<void()> second([&] { order.push_back(2); });
    Delegate<void()> third([&] { order.push_back(3); });
    event += Delegate<void()>([&] {
        order.push_back(1);
        event -= second;
        event += third;
    });
    event += second;
    event.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    order.clear();
    event.Invoke();  // the third added during this call runs from the next one
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    order.clear();
    event.Invoke();
    // Each call adds the third once more, and duplicates are kept, so two copies run now. Removing
    // the second again after it has gone does nothing.
    EXPECT_EQ(order, (std::vector<int>{1, 3, 3}));
}

TEST(DelegateTest, ClearingInsideAnInvocationIsSafe) {
    Event<> event;
    int calls = 0;
    event += Delegate<void()>([&] {
        ++calls;
        event.Clear();
    });
    event += Delegate<void()>([&] { ++calls; });
    event.Invoke();
    event.Invoke();
    // The second listener still runs in the call that clears the event, which makes 2; the next
    // call finds the list empty.
    EXPECT_EQ(calls, 2);
}

}  // namespace
