/*
 * Checks that packages written by PackageWriter read back the same through Package, both from
 * memory and from a file. Names are brought to one form, lower case with forward slashes, on
 * writing and on lookup, and the tests use mixed spellings to prove it. Damaged input must give an
 * error that names its source and never wrong content.
 */
#include "platform/Package.h"

#include "core/AtomicFile.h"
#include "core/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zorvan {
namespace {

std::shared_ptr<const std::string> Shared(std::string bytes) {
    return std::make_shared<const std::string>(std::move(bytes));
}

TEST(Package, RoundTripsEntriesFromBytesAndFromAFile) {
    std::string picture(5000, '\0');
    for (size_t i = 0; i < picture.size(); ++i) {
        // Gives binary content with zero bytes in it: i = 0 yields 0, i = 1 yields 7919 % 251 =
        // 138.
        picture[i] = static_cast<char>((i * 7919) % 251);
    }
    PackageWriter writer;
    ASSERT_TRUE(writer.Add("Ship/1/Chara00.png", picture, false));
    ASSERT_TRUE(writer.Add("Texts\\Lines.TXT", std::string(3000, 'a') + "終わり"));
    ASSERT_TRUE(writer.Add("empty.txt", ""));

    std::string error;
    std::optional<Package> fromBytes = Package::FromBytes(Shared(writer.Finish()), "test", error);
    ASSERT_TRUE(fromBytes) << error;
    testing::TempFolder folder;
    // The writer was already finished once above; it keeps its entries and can write them again.
    ASSERT_TRUE(writer.Write(folder / "pack", error)) << error;
    std::optional<Package> fromFile = Package::Open(folder / "pack", error);
    ASSERT_TRUE(fromFile) << error;

    for (const Package* package : {&*fromBytes, &*fromFile}) {
        // Names come back sorted, not in the order they were added.
        EXPECT_EQ(package->Names(), (std::vector<std::string>{"empty.txt", "ship/1/chara00.png", "texts/lines.txt"}));
        EXPECT_EQ(package->Find("SHIP/1/chara00.PNG"), "ship/1/chara00.png");
        EXPECT_EQ(package->Find("texts\\lines.txt"), "texts/lines.txt");
        EXPECT_FALSE(package->Find("ship/1/chara01.png"));
        EXPECT_EQ(package->Read("ship/1/Chara00.png", error), picture);
        EXPECT_EQ(package->Read("texts/lines.txt", error), std::string(3000, 'a') + "終わり");
        EXPECT_EQ(package->Read("empty.txt", error), "");
        EXPECT_FALSE(package->Read("missing", error));
        EXPECT_NE(error.find("missing"), std::string::npos);
    }
}

TEST(Package, SameEntriesGiveTheSameBytesInAnyOrder) {
    PackageWriter first;
    first.Add("b.txt", "bee");
    first.Add("a.png", "png", false);
    PackageWriter second;
    second.Add("a.png", "png", false);
    // Neither the order of adding nor the spelling of the name may leave a trace in the bytes.
    second.Add("B.TXT", "bee");
    EXPECT_EQ(first.Finish(), second.Finish());

    PackageWriter empty;
    std::string error;
    EXPECT_TRUE(Package::FromBytes(Shared(empty.Finish()), "empty", error)) << error;
}

TEST(Package, WriterRefusesNamesThatLeaveThePackageOrRepeat) {
    PackageWriter writer;
    EXPECT_TRUE(writer.Add("a/b.txt", "x"));
    // The last name equals a/b.txt once lowered, so it is a repeat. The others are empty, climb
    // out, are absolute, or have an empty part.
    for (const char* name : {"", "../up.txt", "/abs.txt", "a//b.txt", "folder/", "A/B.TXT"}) {
        EXPECT_FALSE(writer.Add(name, "x")) << name;
    }
}

TEST(Package, DamageIsReportedNotReturned) {
    std::string text;
    for (int i = 0; i < 4000; ++i) {
        // Varied numbers do not deflate to almost nothing, so the entry's data is large enough for
        // a byte at one third of the archive to fall inside it.
        text += std::to_string(i * 7919 % 10007) + ",";
    }
    PackageWriter writer;
    writer.Add("text.txt", text);
    std::string bytes = writer.Finish();
    std::string error;
    EXPECT_FALSE(Package::FromBytes(Shared(bytes.substr(0, bytes.size() / 2)), "cut", error));
    EXPECT_NE(error.find("cut"), std::string::npos);

    // A changed byte inside the deflated data: the archive opens, the entry does not read.
    std::string changed = bytes;
    // XOR with a value other than zero changes the byte whatever it was.
    changed[bytes.size() / 3] = static_cast<char>(changed[bytes.size() / 3] ^ 0x55);
    std::optional<Package> package = Package::FromBytes(Shared(changed), "changed", error);
    ASSERT_TRUE(package) << error;
    EXPECT_FALSE(package->Read("text.txt", error));
    EXPECT_NE(error.find("changed"), std::string::npos);
}

} // namespace
} // namespace zorvan
