/*
 * Sends values from a second thread and checks that they wait until MainQueue is drained on the
 * thread that runs the test, both for MessageBroker and for ObserveOnMainThread. The second thread
 * is joined before the drain, so the results don't depend on timing. Disposing the broker or a
 * subscription must also drop values that are still queued.
 */
#include "core/MessageBroker.h"

#include "core/RxFixture.h"
#include "core/Subject.h"

#include <string>
#include <thread>
#include <vector>

namespace zorvan {

namespace {

struct GameFrame {
    int index;
};
struct RoomStatus {
    std::string state;
};

} // namespace

class MessageBrokerTest : public RxTest {};

TEST_F(MessageBrokerTest, MessagesFromAnotherThreadArriveOnTheGameThreadByTypeInOrder) {
    MessageBroker broker;
    std::vector<std::string> log;
    const auto gameThread = std::this_thread::get_id();
    // Combined with each frame's check, so a single frame on a wrong thread leaves it false for
    // good.
    bool onGameThread = true;
    broker.Receive<GameFrame>().Subscribe([&](const GameFrame& frame) {
        onGameThread = onGameThread && std::this_thread::get_id() == gameThread;
        log.push_back("frame " + std::to_string(frame.index));
    });
    broker.Receive<RoomStatus>().Subscribe([&](const RoomStatus& status) { log.push_back(status.state); });
    std::thread reader([&] {
        broker.Publish(GameFrame{1});
        broker.Publish(RoomStatus{"ready"});
        broker.Publish(GameFrame{2});
    });
    reader.join();
    // Publish has only queued the messages so far; the drain below delivers them in the order of
    // publishing, across both types.
    EXPECT_TRUE(log.empty());
    MainQueue::Instance().Drain();
    EXPECT_EQ(log, (std::vector<std::string>{"frame 1", "ready", "frame 2"}));
    EXPECT_TRUE(onGameThread);
}

TEST_F(MessageBrokerTest, DisposeCompletesReceiversAndDropsWhatIsOnItsWay) {
    std::vector<std::string> log;
    {
        MessageBroker broker;
        broker.Receive<GameFrame>().Subscribe([&](const GameFrame&) { log.push_back("frame"); }, nullptr,
                                              [&] { log.push_back("done"); });
        broker.Publish(GameFrame{1});
    }
    // Runs after the broker is destroyed, so an entry left in the queue must neither reach the
    // receiver nor rely on the broker.
    MainQueue::Instance().Drain();
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(MessageBrokerTest, ObserveOnMainThreadHandsOverAndDropsAfterDispose) {
    Subject<int> readerStream;
    std::vector<int> values;
    bool done = false;
    Disposable handle = readerStream.ObserveOnMainThread().Subscribe([&](int v) { values.push_back(v); }, nullptr,
                                                                     [&] { done = true; });
    std::thread reader([&] {
        readerStream.OnNext(1);
        readerStream.OnNext(2);
    });
    reader.join();
    EXPECT_TRUE(values.empty());
    MainQueue::Instance().Drain();
    // No drain follows before the handle is disposed, so 3 is still on its way and must be
    // dropped. The completion comes after the disposal and must not arrive either.
    readerStream.OnNext(3);
    handle.Dispose();
    readerStream.OnCompleted();
    MainQueue::Instance().Drain();
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
    EXPECT_FALSE(done);
}

} // namespace zorvan
