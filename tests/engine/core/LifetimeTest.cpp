#include "engine/core/PerRun.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "support/EngineTest.h"

#include <cstdio>
#include <cstdlib>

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

/// A value that another one leans on, as a service leans on the contexts.
struct Base {
    ~Base() { IsGone = true; }
    static inline bool IsGone = false;
};

struct Dependant {
    ~Dependant() {
        std::fputs(Base::IsGone ? "the base went first\n" : "the dependant went first\n", stderr);
    }
};

PerRun<Dependant>& DependantValue() {
    static PerRun<Dependant> value;
    return value;
}

PerRun<Base>& BaseValue() {
    static PerRun<Base> value;
    return value;
}

TEST(PerRunDeathTest, AnExitInTheMiddleOfARunDestroysTheLatestValueFirst) {
    // The statics are reached in one order and their values made in the other, as when the display goes away
    // and the process exits from within a frame.
    const auto exitInTheMiddle = [] {
        DependantValue();
        BaseValue();
        *BaseValue();
        *DependantValue();
        std::exit(1);
    };
    EXPECT_EXIT(exitInTheMiddle(), testing::ExitedWithCode(1), "the dependant went first");
}

} // namespace
} // namespace engine
