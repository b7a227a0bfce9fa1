/*
 * Checks the helper layer under the game: dictionary and list wrappers, a breadth-first search, a
 * comparer built from functions, and shortcuts for components, text, transforms and fades. The
 * container tests use plain local values, while those on SceneHelpers build objects in the
 * fixture's world and move time on with Frames. Many checks depend on the lines before them, since
 * a helper's effect shows in what the next call finds, so statements inside a test can't be
 * reordered freely.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/components/Camera.h"
#include "engine/text/Label.h"
#include "engine/text/Typewriter.h"
#include "framework/WorldFixture.h"
#include "framework/util/ComponentExtensions.h"
#include "framework/util/CustomEqualityComparer.h"
#include "framework/util/DictionaryExtensions.h"
#include "framework/util/KeyValueList.h"
#include "framework/util/ReadOnlyDictionary.h"
#include "framework/util/Searcher.h"
#include "framework/util/SerializableDictionary.h"
#include "framework/util/TransformExtensions.h"
#include "framework/util/TypeTextComponentUtility.h"
#include "framework/util/UtilityGraphics.h"
#include "framework/util/VideoEvents.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace zorvan {
namespace {

using namespace GlobalExtensionMethods;

TEST(DictionaryExtensions, LookupsThatInsertAndCount) {
    std::map<int, std::string> names;
    int calls = 0;
    auto make = [&](int key) {
        ++calls;
        return "n" + std::to_string(key);
    };
    EXPECT_EQ(GetOrAddBy(names, 5, make), "n5");
    EXPECT_EQ(GetOrAddBy(names, 5, make), "n5");
    EXPECT_EQ(calls, 1) << "the factory runs only on a miss";
    EXPECT_EQ(GetOrDefault(names, 6, "none"), "none");
    EXPECT_EQ(names.count(6), 0u) << "nothing stored";
    // Key 6 is still absent after GetOrDefault, so this call takes the miss path and stores its
    // value.
    EXPECT_EQ(GetOrAdd(names, 6, "six"), "six");

    std::map<std::pair<int, int>, int> counts;
    // A missing key starts from the last argument: 10 + 3 = 13. The second call finds 13 stored,
    // ignores the 10 and gives 16.
    EXPECT_EQ(Increment(counts, std::pair(1, 2), 3, 10), 13);
    EXPECT_EQ(Increment(counts, std::pair(1, 2), 3, 10), 16);

    ReadOnlyDictionary<std::map<int, std::string>> view = AsReadOnly(names);
    EXPECT_EQ(view[5], "n5");
    EXPECT_EQ(GlobalExtensionMethods::GetOrDefault(view, 9, "x"), "x");
    EXPECT_THROW(view[9], std::out_of_range);
    EXPECT_THROW(view.Add(1, "a"), ReadOnlyException);
}

TEST(KeyValueList, OrderedUniqueKeys) {
    KeyValueList<std::string, int> list;
    list.Set("a", 1);
    list.Set("b", 2);
    list.Set("a", 3);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetAt(0), 3) << "a keeps its place with its new value";
    EXPECT_THROW(list.Insert(0, "b", 9), std::invalid_argument);
    // EXPECT_THROW checks just the type, so the insert is repeated here to compare the message as
    // well.
    try {
        list.Insert(0, "b", 9);
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Cannot insert duplicate key.");
    }
    EXPECT_THROW(list["z"], std::out_of_range);
    EXPECT_THROW(list.Remove("z"), std::out_of_range);
    // With two entries the valid positions are 0 and 1, so 2 is the first one past the end.
    EXPECT_THROW(list.GetAt(2), std::out_of_range);
    // Starts at 7 so that the reset to 0 on a failed lookup can be seen.
    int value = 7;
    EXPECT_FALSE(list.TryGetValue("z", value));
    EXPECT_EQ(value, 0);

    KeyValueList<int, int> numbers;
    numbers.Set(1, 2);
    numbers.Set(3, 4);
    EXPECT_EQ(numbers.ToString(), "[1:2, 3:4]");
    // The lists already hold the pair 5:6, so Set(7, 8) through the adopting list makes the
    // caller's own key vector two long.
    auto keys = std::make_shared<std::vector<int>>(std::vector<int>{5});
    auto values = std::make_shared<std::vector<int>>(std::vector<int>{6});
    KeyValueList<int, int> adopted(keys, values);
    adopted.Set(7, 8);
    EXPECT_EQ(keys->size(), 2u) << "adopted lists are shared";
    // Copying a list, unlike adopting vectors, gives separate storage: key 1 becomes 9 in the copy
    // and stays 2 in the source.
    KeyValueList<int, int> copy(numbers);
    copy.Set(1, 9);
    EXPECT_EQ(numbers[1], 2);
}

TEST(SerializableDictionary, ReadsUpToTheShorterList) {
    IntStringDictionary dictionary;
    dictionary.m_Keys = {1, 2, 3};
    dictionary.m_Values = {"a", "b"};
    // Key 3 has no value at its position and is dropped, leaving 1:a and 2:b.
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.size(), 2u);
    // Rewrites the key list from the entries, so the unmatched 3 disappears from it too.
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(dictionary.m_Keys, (std::vector<int>{1, 2}));
    // Two values are still there, so both 4s fall within the shorter length and the second one is
    // a duplicate key.
    dictionary.m_Keys = {4, 4};
    EXPECT_THROW(dictionary.OnAfterDeserialize(), std::invalid_argument);
}

TEST(Searcher, BreadthFirstOverACycle) {
    // b leads back to a, so the walk ends without a depth limit only because a node already seen
    // is not listed again.
    std::map<char, std::vector<char>> graph{{'a', {'b'}}, {'b', {'a', 'c'}}, {'c', {}}};
    auto expand = [&](const char& node) { return graph[node]; };
    // Writes each node as its value and depth: a limit of 0 keeps the root alone, 1 adds its
    // direct neighbours, and -1 sets no limit.
    auto walk = [&](int depth) {
        std::string seen;
        for (const auto& node : Searcher::BreadthFirst<char>({'a'}, expand, depth).ToList()) {
            seen += node->Value;
            seen += std::to_string(node->Depth);
        }
        return seen;
    };
    EXPECT_EQ(walk(1), "a0b1");
    EXPECT_EQ(walk(0), "a0");
    EXPECT_EQ(walk(-1), "a0b1c2");
    // Without a depth argument the walk still reaches c, two steps from the root, third in order
    // and so at index 2.
    auto nodes = Searcher::BreadthFirst<char>({'a'}, expand).ToList();
    EXPECT_EQ(nodes[2]->Parent->Value, 'b');
    EXPECT_EQ(nodes[2]->Index, 2);
}

TEST(CustomEqualityComparer, KeysByTheirOwnRule) {
    // Both functions look at the length alone. They must agree, because a hash set needs equal
    // keys to have equal hashes.
    CustomEqualityComparer<std::string> sameLength(
        [](const std::string& a, const std::string& b) { return a.size() == b.size(); },
        [](const std::string& a) { return static_cast<int>(a.size()); });
    // One comparer serves as both hasher and equality test; the 4 is the least number of buckets.
    std::unordered_set<std::string, CustomEqualityComparer<std::string>, CustomEqualityComparer<std::string>> set(
        4, sameLength, sameLength);
    set.insert("ab");
    EXPECT_FALSE(set.insert("cd").second);
    EXPECT_TRUE(set.insert("abc").second);
}

// Adds nothing to the world fixture; it gives these tests their own suite name.
struct SceneHelpers : testing::WorldFixture {};

TEST_F(SceneHelpers, ComponentsAndVideoEvents) {
    Object& bare = world.CreateObject("Bare");
    Image& first = GetOrAddComponent<Image>(bare);
    // Asking through a component instead of its object must find the same Image and not add a
    // second.
    EXPECT_EQ(&GetOrAddComponent<Image>(first), &first);
    EXPECT_EQ(bare.GetComponentsInChildren<Image>().size(), 1u);

    VideoPlayer& player = world.CreateObject("Video").AddComponent<VideoPlayer>();
    int a = 0;
    int b = 0;
    Disposable one = ObserveLoopPointReached(player).Subscribe([&](VideoPlayer*) { ++a; });
    Disposable two = ObserveLoopPointReached(player).Subscribe([&](VideoPlayer*) { ++b; });
    player.loopPointReached.Invoke(player);
    // Ends the first subscription alone: the second event reaches just the other one, so a stays
    // at 1 and b gets to 2.
    one.Dispose();
    player.loopPointReached.Invoke(player);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    std::vector<int64_t> frames;
    Disposable ready = ObserveFrameReady(player).Subscribe([&](int64_t frame) { frames.push_back(frame); });
    player.frameReady.Invoke(42);
    EXPECT_EQ(frames, std::vector<int64_t>{42});

    // The exception comes out of the pointer with its own type, so callers can still catch it by
    // that type.
    EXPECT_THROW(Throw(std::make_exception_ptr(std::runtime_error("again"))), std::runtime_error);
}

TEST_F(SceneHelpers, TypingShortcuts) {
    Label& label = world.CreateObject("Line").AddComponent<Label>();
    // The label has no Typewriter yet, so the call has to attach one; with nothing being typed
    // there is nothing to skip.
    TypeTextComponentUtility::SkipTypeText(label);
    ASSERT_NE(label.GetObject().GetComponent<Typewriter>(), nullptr) << "attached by the first call";
    EXPECT_FALSE(TypeTextComponentUtility::IsSkippable(label));

    int done = 0;
    TypeTextComponentUtility::TypeText(label, "abc", 10, [&] { ++done; });
    EXPECT_TRUE(TypeTextComponentUtility::IsSkippable(label));
    // Ten frames of 0.05 make half a second, enough to type the three letters and run the callback
    // once.
    Frames(10, 0.05);
    EXPECT_EQ(done, 1);
    // The new part comes first and the part already on show second. The label's text is the joined
    // string at once, before the new letters are typed out.
    TypeTextComponentUtility::AppendText(label, "def", "abc", 10, [&] { ++done; });
    EXPECT_EQ(done, 1) << "showing the old part is not the end";
    EXPECT_EQ(label.text, "abcdef");
    // Skipping ends the typing early and still runs the callback, which takes done from 1 to 2.
    TypeTextComponentUtility::SkipTypeText(label);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(label.GetObject().GetComponentsInChildren<Typewriter>().size(), 1u);

    Utility::SetTextByInt(label, 12);
    // AppendText returns the label, so calls nest from the inside out: 12, then 12/, then 12/40.
    Utility::AppendText(Utility::AppendText(label, "/"), 40);
    EXPECT_EQ(label.text, "12/40");
}

TEST_F(SceneHelpers, PartialSettersAndScreenRects) {
    using namespace J::Extensions::ExtensionMethods;
    Object& thing = world.CreateObject("Thing");
    thing.transform.SetLocalPosition({1, 2, 3});
    // An empty optional keeps that axis, and the transform is returned for chaining: (1, 2, 3)
    // becomes (5, 2, 7), then (5, 2, 8).
    SetLocalPosition(SetLocalPosition(thing.transform, 5.0f, std::nullopt, 7.0f), std::nullopt, std::nullopt, 8.0f);
    EXPECT_EQ(thing.transform.LocalPosition(), glm::vec3(5, 2, 8));
    EXPECT_EQ(Overwrite(glm::vec3(1, 2, 3)), glm::vec3(1, 2, 3));
    // Only green is given; red is passed as empty, and blue and alpha are left out, so those three
    // keep their values.
    Color tint = Overwrite(Color{0.1f, 0.2f, 0.3f, 0.4f}, std::nullopt, 1.0f);
    EXPECT_FLOAT_EQ(tint.g, 1.0f);
    EXPECT_FLOAT_EQ(tint.a, 0.4f);

    // A camera looking along the element's plane maps no corner onto it.
    Object& eye = world.CreateObject("Eye");
    Camera& camera = eye.AddComponent<Camera>();
    eye.transform.SetLocalEulerAngles({0, 90, 0});
    RectTransform& rect = world.CreateObject("Panel").AddComponent<RectTransform>();
    rect.SetSizeDelta({40, 30});
    // Taken after the size is set, so the comparison shows that a failed mapping leaves the
    // rectangle untouched.
    glm::vec2 before = rect.sizeDelta;
    SetScreenRect(rect, {{0, 0}, {100, 100}}, &camera);
    EXPECT_EQ(rect.sizeDelta, before);
    ScreenRect own = GetScreenRect(rect);
    EXPECT_EQ(own.size, glm::vec2(40, 30));
}

TEST_F(SceneHelpers, FadeLoopsRunWithoutEnd) {
    Image& image = world.CreateObject("Blink").AddComponent<Image>();
    Sequence loop = Utility::FadeLoopAnimation(image, 0.5f);
    // Fifteen frames of 1/30 are the half second of one leg: the opaque image is clear after the
    // first leg and opaque again after the second.
    Frames(15, 1.0 / 30);
    EXPECT_NEAR(image.color.a, 0.0f, 0.02f);
    Frames(15, 1.0 / 30);
    EXPECT_NEAR(image.color.a, 1.0f, 0.02f);
    // Two more seconds are two further full cycles, after which a sequence with an end would no
    // longer be active.
    Frames(60, 1.0 / 30);
    EXPECT_TRUE(loop.IsActive());

    CanvasGroup& hidden = world.CreateObject("Group").AddComponent<CanvasGroup>();
    // The starting alpha picks the direction of the first leg, so from 0 the group is at 1 after
    // half a second.
    hidden.SetAlpha(0);
    Sequence group = Utility::GroupFadeLoopAnimation(hidden, 0.5f);
    Frames(15, 1.0 / 30);
    EXPECT_NEAR(hidden.Alpha(), 1.0f, 0.02f) << "an invisible group fades in first";
    loop.Kill();
    group.Kill();
}

} // namespace
} // namespace zorvan
