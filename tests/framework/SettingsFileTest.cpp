/*
 * Writes settings files into a temporary folder and checks how they are read, validated and handed
 * to GameDefine. ParseSettings and ReadSettingsFile are tried on the form of the XML, while
 * LoadGameSettings also judges the values and configures GameDefine, which is why the first test
 * can ask GameDefine for addresses straight after loading. Complete supplies a valid file, and the
 * failure tests damage or extend it. Problems arrive as a SettingsError whose text is searched for
 * the expected words.
 */
#include "framework/SettingsFile.h"

#include "core/TempFolder.h"
#include "framework/GameDefine.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

namespace zorvan {
namespace {

// The certificate as it must look after parsing, with real line breaks. Complete writes the same
// text with character references, so the two have to be changed together.
const char* const Pem = "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n";

// Builds a valid settings file. The raw text is a format string: its first pair of braces takes
// the certificate and the second takes extra, which lands after the last setting and before the
// closing tag. A literal brace added to the text would have to be doubled.
std::string Complete(std::string_view extra = {}) {
    return fmt::format(R"(<?xml version="1.0"?>
<Settings>
  <Setting name="Environment" value="Develop"/>
  <Setting name="ServerHost" value="127.0.0.1"/>
  <Setting name="ReviewServerHost" value="127.0.0.1"/>
  <Setting name="UseSSL" value="true"/>
  <Setting name="AppIdentifier" value="jp.zorvan.navy"/>
  <Setting name="AppVersion" value="1.0.0"/>
  <Setting name="StoreUrl" value="http://127.0.0.1:9/web/store.html"/>
  <Setting name="AmazonStoreUrl" value="http://127.0.0.1:9/web/store.html"/>
  <Setting name="CdnNode0" value="http://127.0.0.1:9/cdn0"/>
  <Setting name="CdnNode1" value="http://127.0.0.1:9/cdn1"/>
  <Setting name="NoticeHost" value="http://127.0.0.1:9/notice"/>
  <Setting name="RootCertificates" value="{}"/>
  <Setting name="PersistentDataPath" value="/tmp/zorvan-client"/>
  <Setting name="MasterDataRoot" value=""/>{}
</Settings>
)",
                       "-----BEGIN CERTIFICATE-----&#10;MIIB&#10;-----END CERTIFICATE-----&#10;", extra);
}

TEST(SettingsFile, ReadsEveryEntryAndConfigures) {
    testing::TempFolder folder;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read.
    std::ofstream(folder / "settings.xml") << Complete();
    MemorySettings settings = LoadGameSettings(folder / "settings.xml");
    EXPECT_EQ(settings.Find("RootCertificates"), std::string(Pem));
    EXPECT_EQ(settings.Find("MasterDataRoot"), "") << "an empty value is a value";
    // An absent setting gives nullopt, which keeps it apart from one that is present but empty.
    EXPECT_EQ(settings.Find("TlsTargetName"), std::nullopt);
    // The file names only a host; the port is added by the code under test.
    EXPECT_EQ(GameDefine::ServerAddress(), "127.0.0.1:50051");
    EXPECT_EQ(GameDefine::CDN(), "http://127.0.0.1:9/cdn0");
    EXPECT_EQ(GameDefine::RootCertificates(), Pem);
    EXPECT_FALSE(GameDefine::IsProduction());
    // A standard XML parser turns a raw line break inside an attribute into a space. Settings must
    // keep it, or a certificate pasted over several lines would be ruined.
    EXPECT_EQ(ParseSettings("<Settings><Setting name=\"A\" value=\"x\ny\"/></Settings>", "text").Find("A"), "x\ny")
        << "line breaks written as they are stay line breaks";
}

TEST(SettingsFile, ProblemsNameTheFileLineAndSetting) {
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"<Settings><Setting name=\"A\" value=\"1\"/>", "settings.xml:1: the settings are not well-formed XML"},
        {"<Config/>", "must hold a <Settings> element, not <Config>"},
        {"<Settings>\n<Option name=\"A\" value=\"1\"/></Settings>", "settings.xml:2: unexpected <Option>"},
        {"<Settings>\n\n<Setting value=\"1\"/></Settings>", "settings.xml:3: a <Setting> without a name"},
        {"<Settings><Setting name=\"A\"/></Settings>", "setting \"A\" has no value"},
        {"<Settings><Setting name=\"A\" value=\"1\"/>\n<Setting name=\"A\" value=\"2\"/></Settings>",
         "settings.xml:2: setting \"A\" is given twice"},
        {Complete("<Setting name=\"UseSSL\" value=\"yes\"/>"), "is given twice"},
    };
    testing::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Opening truncates the file, so each case replaces the text of the one before.
        std::ofstream(folder / "settings.xml") << c.text;
        try {
            ReadSettingsFile(folder / "settings.xml");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const SettingsError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(ReadSettingsFile(folder / "missing.xml"), SettingsError);
}

TEST(SettingsFile, MissingAndMalformedSettingsAreListed) {
    std::string text = Complete();
    // Cuts one whole element out of the text, from its opening to the end of the next closing
    // mark; the 2 is the length of that mark. The name must be present, as erasing from npos
    // throws.
    auto drop = [&](std::string_view name) {
        size_t at = text.find(fmt::format("<Setting name=\"{}\"", name));
        text.erase(at, text.find("/>", at) + 2 - at);
    };
    drop("ServerHost");
    drop("CdnNode1");
    // Changes the first match only, so from must be specific enough to hit the intended setting.
    // Text that is not found makes replace throw.
    auto replace = [&](std::string_view from, std::string_view to) { text.replace(text.find(from), from.size(), to); };
    replace("value=\"true\"", "value=\"yes\"");
    replace("http://127.0.0.1:9/notice", "127.0.0.1/notice");
    replace("-----BEGIN CERTIFICATE-----&#10;MIIB&#10;-----END CERTIFICATE-----&#10;", "not a certificate");
    replace("Develop", "Staging");
    testing::TempFolder folder;
    std::ofstream(folder / "settings.xml") << text;
    try {
        // The file now has six faults, and a single error must tell all of them: the loader
        // collects problems and does not stop at the first.
        LoadGameSettings(folder / "settings.xml");
        FAIL() << "no error";
    } catch (const SettingsError& error) {
        std::string message = error.what();
        for (std::string_view expected :
             {"setting \"ServerHost\" is missing", "setting \"CdnNode1\" is missing",
              "setting \"UseSSL\" must be true or false, not \"yes\"",
              "setting \"NoticeHost\" must be an http or https address", "\"RootCertificates\" must hold PEM",
              "\"Environment\" must be Develop, QA or Production, not \"Staging\""}) {
            EXPECT_NE(message.find(expected), std::string::npos) << expected << "\n" << message;
        }
    }
}

} // namespace
} // namespace zorvan
