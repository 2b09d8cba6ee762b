#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Counter : Tracked {
    void Add(int amount) { Total += amount; }
    void Tick() { ++Total; }

    int Total = 0;
};

TEST(Ref, NamesItsTargetWhenDeadOrUnset) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = *counter;
    counter.reset();
    // The newcomer takes over the dead object's slot, and perhaps its address.
    counter = std::make_unique<Counter>();

    EXPECT_FALSE(ref);
    EXPECT_NE(ref, Ref<Counter>(*counter));
    EXPECT_ERROR(ref->Tick(), "Counter has outlived its target");
    EXPECT_ERROR(Ref<Counter>()->Tick(), "Counter is not set");
}

TEST(Signal, RemovesTheLastListenerWithThatOwnerAndOperation) {
    Counter first;
    Counter second;
    Signal<int> signal;
    signal.Add({&first, &Counter::Add});
    signal.Add({&first, &Counter::Add});
    signal.Add({&first, &Counter::Tick});
    signal.Add({&second, &Counter::Add});

    signal.Remove({&first, &Counter::Add});
    signal(10);

    EXPECT_EQ(first.Total, 11);
    EXPECT_EQ(second.Total, 10);
}

TEST(Signal, SurvivesListenersThatDestroyOthersAndTheSignal) {
    Counter survivor;
    auto victim = std::make_unique<Counter>();
    auto signal = std::make_unique<Signal<int>>();
    signal->Add({survivor, [&] {
                     signal->Add({&survivor, &Counter::Tick});
                     victim.reset();
                     signal.reset();
                 }});
    signal->Add({victim.get(), &Counter::Add});
    signal->Add({&survivor, &Counter::Add});

    (*signal)(5);

    EXPECT_EQ(survivor.Total, 5);
}

} // namespace
} // namespace engine
