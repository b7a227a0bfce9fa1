// The start-up data is the server's whole reply to a login: any bytes are decoded and, when they decode, built into
// the work data as a login would, on the data managers of the state tests.
// Refused data throws, as it does in the login; anything else that escapes is a fault.

#include "StateFixture.h"
#include "data/state/title/StartupDataLoader.h"

#include <stdexcept>

namespace {

struct Startup final : zorvan::StateFixture {
    void TestBody() override {}
    void Open() {
        SetUpTestSuite();
        SetUp();
    }
    void Close() {
        world.reset();
        preferences.reset();
        zorvan::Utility::SetDeviceClock({});
        zorvan::Utility::offsetTime = 0;
        zorvan::MasterDataManager::Close();
    }
    void Load(proto::InitData data) {
        zorvan::StartupDataLoader loader(std::move(data));
        loader.Step1();
        loader.Step2();
        loader.Step3();
        loader.Step4();
        Frames(3);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    proto::InitData reply;
    if (!reply.ParseFromArray(data, static_cast<int>(size))) {
        return 0;
    }
    Startup state;
    state.Open();
    try {
        state.Load(std::move(reply));
    } catch (const std::runtime_error&) {
        // Data the client refuses: the title's road shows its error popup for it.
    }
    state.Close();
    return 0;
}
