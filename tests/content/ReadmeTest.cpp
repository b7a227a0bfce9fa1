// What the README tells a player about the home port matches what the port shows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Readme, ThePortTableNamesTheButtonsAsThePortLabelsThem) {
    const char* root = std::getenv("ZORVAN_SOURCE_DIR");
    ASSERT_NE(root, nullptr);
    std::string readme = ReadAll(std::filesystem::path(root) / "README.md");
    std::string port = ReadAll(std::filesystem::path(root) / "content/scenes/Port.xml");
    ASSERT_FALSE(port.empty());
    // The rows after the table's head, up to the first line that is no row; each begins with the button's label.
    size_t at = readme.find("| button | what it is |");
    ASSERT_NE(at, std::string::npos);
    std::istringstream lines(readme.substr(at));
    std::string line;
    std::vector<std::string> buttons;
    std::getline(lines, line);
    std::getline(lines, line);
    while (std::getline(lines, line) && line.starts_with("| ")) {
        std::string cell = line.substr(2, line.find(" |", 2) - 2);
        buttons.push_back(cell.substr(0, cell.find(" (")));
    }
    ASSERT_EQ(buttons.size(), 7u);
    for (const std::string& button : buttons) {
        EXPECT_NE(port.find("text=\"" + button + "\""), std::string::npos) << button;
    }
}

} // namespace
