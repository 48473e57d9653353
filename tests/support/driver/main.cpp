// drive: reads one command a line, and answers each with one line of JSON. See docs/driver.md.

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Numbers.h"
#include "engine/io/Files.h"
#include "support/driver/Driver.h"

namespace {

using Json = nlohmann::ordered_json;

// The numbers that the text consists of; none when it holds anything else.
std::vector<float> numbersIn(const std::string& text) {
    // Gives all the numbers or none: one word that does not parse empties the result, and
    // perform() then treats the argument as text.
    std::vector<float> numbers;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const auto number = engine::parseNumber<float>(word);
        // Written as a negated "less than" so that NaN is refused too. The bound also keeps the
        // later cast to int for "network" within range.
        if (!number || !(std::abs(*number) < 1e9f)) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

Json treeOf(const Driver& driver) {
    // An explicit array, so that a scene with nothing visible gives [] and not null.
    Json nodes = Json::array();
    for (const SeenNode& node : driver.nodes()) {
        const engine::Rect& box = node.box;
        Json entry{
            {"name", node.name},
            {"box",
             {std::lround(box.x), std::lround(box.y), std::lround(box.width), std::lround(box.height)}},
            {"touchable", node.touchable}};
        if (node.text) entry["text"] = *node.text;
        if (node.card) entry["card"] = *node.card;
        if (node.greyed) entry["greyed"] = true;
        nodes.push_back(std::move(entry));
    }
    return {{"scene", driver.sceneName()},
            {"missing", engine::files::missingResources()},
            {"nodes", std::move(nodes)}};
}

Json perform(Driver& driver, const std::string& command, const std::string& argument) {
    // The argument is read both ways, and the count of numbers picks the form. "tap 10 20" taps a
    // point, while "tap 7" has one number and so taps the node named "7".
    const std::vector<float> n = numbersIn(argument);
    const bool hasText = !argument.empty();

    if (command == "tree") return treeOf(driver);
    // clang-format off
    if (command == "wait" && n.size() == 1) driver.wait(n[0]);
    else if (command == "tap" && n.size() == 2) driver.tap(engine::Point{n[0], n[1]});
    else if (command == "tap" && hasText) driver.tap(argument);
    else if (command == "drag" && n.size() == 4) driver.drag({n[0], n[1]}, {n[2], n[3]});
    else if (command == "back") driver.back();
    else if (command == "type" && hasText) driver.type(argument);
    else if (command == "background") driver.background();
    else if (command == "foreground") driver.foreground();
    else if (command == "network" && n.size() == 1) driver.network(static_cast<int>(n[0]));
    else if (command == "shot" && hasText) driver.shot(argument);
    else throw std::runtime_error("unknown command, or wrong arguments: " + command);
    // clang-format on
    return Json::object();
}

// A std::runtime_error becomes this line's answer and the loop goes on. Other exceptions pass
// through to main, which ends the program with 2.
Json answer(Driver& driver, std::string line) try {
    if (line.ends_with('\r')) line.pop_back();
    const std::size_t blank = line.find(' ');
    // The text after the first blank stays whole, so "type a b" types "a b". Without a blank, the
    // whole line is the command.
    return perform(driver, line.substr(0, blank), blank == line.npos ? "" : line.substr(blank + 1));
} catch (const std::runtime_error& error) {
    return {{"error", error.what()}};
}

}  // namespace

int main(int argc, char** argv) try {
    Driver::Options options;
    // True when the option is --seed and its value parses. The test is on the optional, not on the
    // number in it, so a seed of 0 counts as well.
    options.host = HostOptions::parse(argc, argv, [&](std::string_view name, std::string_view value) {
        return name == "--seed" && (options.seed = engine::parseNumber<long>(value));
    });
    Driver driver(options);
    for (std::string line; std::getline(std::cin, line);) {
        // Bytes that are no UTF-8 are replaced, where the default handler would throw. The flush
        // lets a program on the other end of a pipe read the answer before it sends its next
        // command.
        std::cout << answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return 0;
} catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 2;
}
