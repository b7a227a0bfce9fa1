/*
 * Checks state machines read from XML: what the loader refuses, and the order in which states and
 * actions are entered, stepped and left. A scriptable action logs its calls in a journal and sends
 * events, finishes or goes back as its fields say, so each test describes a small machine in text
 * and compares the journal after stepping it by hand. Events are queued and handled after an
 * action returns, and most tests turn on when that happens. The last one drives a machine through
 * its component on an object.
 */
#include "engine/statemachine/StateMachine.h"

#include "core/Log.h"
#include "engine/scene/World.h"
#include "engine/statemachine/StateMachineRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan {
namespace {

// Entries read as a label followed by `>` for entered, `~` for stepped and `<` for left; a bare
// name is the current state, noted during the enter call. The unnamed namespace keeps this list
// apart from one of the same name in another source file.
std::vector<std::string> journal;

/// Logs its calls and does what its fields say.
class Script : public CloneableData<Script, StateAction> {
public:
    std::string label;
    EventParam enterSend;
    EventParam enterSendToo;
    bool enterFinish = false;
    EventParam stepSend;
    bool stepFinish = false;
    bool stepBack = false;
    IntParam counter;

    static void Reflect(TypeBuilder<Script>& type) {
        type.Field("label", &Script::label)
            .Field("enterSend", &Script::enterSend)
            .Field("enterSendToo", &Script::enterSendToo)
            .Field("enterFinish", &Script::enterFinish)
            .Field("stepSend", &Script::stepSend)
            .Field("stepFinish", &Script::stepFinish)
            .Field("stepBack", &Script::stepBack)
            .Field("counter", &Script::counter);
    }
    void OnEnter() override {
        journal.push_back(label + ">");
        // Most tests leave these parameters unset, and sending one that is unset has no effect and
        // logs no error.
        SendEvent(enterSend);
        SendEvent(enterSendToo);
        // Still in its own state: events wait until the call returns.
        journal.push_back(std::string(Machine().CurrentStateName()));
        if (enterFinish) {
            Finish();
        }
    }
    void OnStep() override {
        journal.push_back(label + "~");
        // The counter is optional. With `$steps` in the XML the field holds a variable's name, and
        // Write changes that variable in the machine, not a copy in the action.
        if (!counter.variable.empty()) {
            Write(counter, Read(counter) + 1);
        }
        SendEvent(stepSend);
        if (stepBack) {
            GoBack();
        }
        if (stepFinish) {
            Finish();
        }
    }
    void OnExit() override { journal.push_back(label + "<"); }
    // The text is reported among the checks rather than the errors, so a template with such an
    // action still loads.
    std::string ErrorCheck() const override { return label.empty() ? "Script needs a label" : ""; }
};

/// Sends one event by its name.
class Shout : public CloneableData<Shout, StateAction> {
public:
    static void Reflect(TypeBuilder<Shout>&) {}
    void OnStep() override { SendEvent("Shouted"); }
    // The event's name is written in code and not held in a reflected field, so the loader cannot
    // see it there. Listing it here lets the loader refuse a machine that does not declare the
    // event.
    std::vector<std::string> EventsSentByName() const override { return {"Shouted"}; }
};

struct StateMachineTest : ::testing::Test {
    void SetUp() override {
        if (!TypeRegistry::Instance().Find("Script")) {
            TypeRegistry::Instance().Register<Script>("Script");
            TypeRegistry::Instance().Register<Shout>("Shout");
        }
        journal.clear();
        Log::ResetErrorCount();
    }
    // A test that provokes an error on purpose has to reset the count before it ends, or it fails
    // here.
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    // Puts the body inside a root element without adding a line break and turns each diagnostic
    // into a test failure, so a typing mistake in a test's XML is shown with its place.
    std::shared_ptr<const StateMachineTemplate> Load(const std::string& body) {
        std::vector<Diagnostic> errors;
        auto machine = StateMachineTemplate::Read("<StateMachine name=\"test\">" + body + "</StateMachine>",
                                                  "test.machine", errors);
        for (const auto& error : errors) {
            ADD_FAILURE() << error.Text();
        }
        return machine;
    }
};

TEST_F(StateMachineTest, AuthoringErrorsNameFileAndLine) {
    struct Case {
        std::string body;
        std::string message;
    };
    std::vector<Case> cases{
        {"<State name=\"A\">\n<Transition event=\"Finish\" to=\"Nowhere\"/></State>", "test.machine:2: unknown state"},
        {"<State name=\"A\">\n<Transition event=\"Go\" to=\"A\"/></State>", "test.machine:2: unknown event 'Go'"},
        {"<State name=\"A\">\n<Script label=\"a\" enterSend=\"Go\"/></State>", "test.machine:2: unknown event 'Go'"},
        {"<State name=\"A\">\n<Script label=\"a\" counter=\"$n\"/></State>", "test.machine:2: unknown variable 'n'"},
        {"<Variable name=\"n\" type=\"float\"/><State name=\"A\">\n<Script label=\"a\" counter=\"$n\"/></State>",
         "test.machine:2: variable 'n' is float, not int"},
        {"<State name=\"A\"/>\n<State name=\"B\"/>", "test.machine:2: state 'B' cannot be reached"},
        {"<State name=\"A\">\n<Dance/></State>", "test.machine:2: unknown action 'Dance'"},
        {"<State name=\"A\">\n<Shout/></State>", "test.machine:2: action 'Shout' sends 'Shouted'"},
        {"<State name=\"A\"/>\n<State name=\"A\"/>", "test.machine:2: state 'A' is declared twice"},
        {"", "test.machine:1: a state machine needs at least one state"},
        {"<State name=\"A\">", "test.machine:1: not well-formed XML"},
    };
    for (const Case& c : cases) {
        std::vector<Diagnostic> errors;
        auto machine = StateMachineTemplate::Read("<StateMachine name=\"test\">" + c.body + "</StateMachine>",
                                                  "test.machine", errors);
        EXPECT_EQ(machine, nullptr) << c.body;
        ASSERT_FALSE(errors.empty()) << c.body;
        // Looks at the first error, so the expected one must come before any that follow from it.
        EXPECT_NE(errors.front().Text().find(c.message), std::string::npos) << errors.front().Text();
    }
    // The two lists are separate: errors stop the load and leave no machine, while checks are
    // collected beside a machine that is still returned.
    std::vector<Diagnostic> errors;
    std::vector<Diagnostic> checks;
    auto machine = StateMachineTemplate::Read(
        "<StateMachine name=\"m\"><State name=\"A\">\n<Script/></State></StateMachine>", "m.machine", errors, &checks);
    EXPECT_NE(machine, nullptr) << "an action's own check does not stop the load";
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].Text(), "m.machine:2: Script: Script needs a label");
}

TEST_F(StateMachineTest, StartsOnlyWhenStepped) {
    StateMachine machine(Load(R"(<State name="A"><Script label="a"/></State>)"));
    EXPECT_FALSE(machine.Started());
    EXPECT_TRUE(journal.empty());
    // The first step enters the first state and does no more; the action's own step comes with the
    // second call.
    machine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a>", "A"}));
    EXPECT_EQ(machine.CurrentStateName(), "A");
    machine.Step();
    EXPECT_EQ(journal.back(), "a~") << "an action entered in a step is first stepped in the next one";
}

TEST_F(StateMachineTest, FirstMatchingEventWinsAfterTheActionReturns) {
    StateMachine machine(Load(R"(
        <Event name="Unheard"/><Event name="Left"/><Event name="Right"/>
        <State name="A">
            <Script label="a" enterSend="Unheard" enterSendToo="Left" enterFinish="true"/>
            <Script label="never"/>
            <Transition event="Left" to="L"/><Transition event="Right" to="R"/><Transition event="Finish" to="R"/>
        </State>
        <State name="L"><Script label="l" stepSend="Right" enterSend="Left"/><Transition event="Right" to="R"/></State>
        <State name="R"/>)"));
    // While being entered, "a" sends Unheard, then Left, and then finishes. Unheard matches no
    // transition in A and is dropped, Left leads to L, and the rest of A's queue no longer
    // matters.
    machine.Step();
    // "a" finished in A before leaving it; "Finish" came after "Left" and lost; "never" was not entered.
    EXPECT_EQ(journal, (std::vector<std::string>{"a>", "A", "a<", "l>", "L"}));
    EXPECT_EQ(machine.CurrentStateName(), "L");
    journal.clear();
    // Left, sent on entering L, had no transition there, so the machine waited in L. Now Right
    // takes it to R, whose lack of actions leaves nothing more in the journal.
    machine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"l~", "l<"}));
    EXPECT_EQ(machine.CurrentStateName(), "R");
    EXPECT_EQ(machine.PreviousState(), machine.Template().FindState("L"));
}

TEST_F(StateMachineTest, FinishEventGoBackAndGlobalTransitions) {
    StateMachine machine(Load(R"(
        <Variable name="steps" type="int" value="5"/>
        <Event name="Hit"/><Event name="Away"/>
        <State name="Work">
            <Script label="w" stepFinish="true" counter="$steps"/>
            <Transition event="Finish" to="Rest"/><Transition event="Away" to="Detour"/>
        </State>
        <State name="Rest"><Script label="r"/></State>
        <State name="Detour"><Script label="d" stepBack="true"/></State>
        <GlobalTransition event="Hit" to="Work"/>)"));
    machine.Step();
    // The first step entered Work; this one steps "w", which raises the variable from 5 to 6 and
    // finishes. As the state's one action it completes the state, and the move to Rest happens
    // within the same step.
    machine.Step();
    EXPECT_EQ(machine.CurrentStateName(), "Rest") << "every action finished, so Finish was sent";
    EXPECT_EQ(machine.GetInt("steps"), 6) << "the parameter wrote through to the variable";

    machine.SendEvent("Hit");
    EXPECT_EQ(machine.CurrentStateName(), "Rest") << "an event from outside waits for the next step";
    // Rest has no transitions of its own, so the global one, which applies from any state, must
    // have matched. "w" is entered in this step and not yet stepped, so the machine stays in Work.
    machine.Step();
    EXPECT_EQ(machine.CurrentStateName(), "Work") << "taken by the global transition";

    machine.SendEvent("Away");
    machine.Step();
    EXPECT_EQ(machine.CurrentStateName(), "Detour");
    // "d" was entered in the step before and goes back in this one. Returning needs no transition
    // in Detour, because the machine remembers the state it came from.
    machine.Step();
    EXPECT_EQ(machine.CurrentStateName(), "Work") << "back to where it came from";
}

TEST_F(StateMachineTest, DestroyingAMachineLeavesItsState) {
    {
        // The inner scope ends the machine's life before the journal is read, which shows that
        // destruction calls OnExit on the action still running.
        StateMachine machine(Load(R"(<State name="A"><Script label="a"/></State>)"));
        machine.Step();
    }
    EXPECT_EQ(journal.back(), "a<");
}

TEST_F(StateMachineTest, LoopGuardStopsAStepThatNeverSettles) {
    StateMachine machine(Load(R"(
        <State name="Ping"><Transition event="Finish" to="Pong"/></State>
        <State name="Pong"><Transition event="Finish" to="Ping"/></State>)"));
    // Neither state has an action, so each finishes as soon as it is entered and sends the machine
    // to the other. Without a bound this call would not return; instead it logs one error and
    // leaves the machine started.
    machine.Step();
    EXPECT_EQ(Log::ErrorCount(), 1);
    Log::ResetErrorCount();
    EXPECT_TRUE(machine.Started());
}

TEST_F(StateMachineTest, SwitchedOffItLeavesItsStateAndStaysStill) {
    ManualClock clock;
    World world(clock);
    Object& unit = world.CreateObject("Unit");
    auto& runner = unit.AddComponent<StateMachineRunner>();
    runner.SetTemplate(Load(R"(<Event name="Go"/>
        <State name="A"><Script label="a"/><Transition event="Go" to="B"/></State><State name="B"/>)"));
    // The runner makes its object the owner of the machine it creates.
    EXPECT_EQ(runner.Machine()->Owner(), &unit);
    runner.Step();
    runner.Step();
    unit.SetActive(false);
    // The first step enters "a" and the second steps it; switching the object off then leaves the
    // state at once, without waiting for a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a>", "A", "a~", "a<"}));
    // Go would lead from A to B, but while the object is off neither the runner nor the machine
    // itself acts on it. The journal keeps its four entries, and A is still named as the current
    // state although its action has been left.
    runner.Machine()->SendEvent("Go");
    runner.Step();
    runner.Machine()->Step();
    EXPECT_EQ(journal.size(), 4u);
    EXPECT_EQ(runner.Machine()->CurrentStateName(), "A");
}

} // namespace
} // namespace zorvan
