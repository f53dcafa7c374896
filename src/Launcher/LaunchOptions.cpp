#include "Launcher/LaunchOptions.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Strings.h"
#include "Engine/Render/Screen.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace Veltra {
namespace {

/// The `count` numbers between the separators, none of them negative; empty when the text is anything else.
std::vector<int32_t> readNumbers(const std::string& text, char separator, size_t count)
{
    std::vector<int32_t> numbers;
    for (const std::string& part : Strings::Split(text, separator))
        numbers.push_back(Strings::Parse<int32_t>(part).value_or(-1));
    return numbers.size() == count && std::ranges::min(numbers) >= 0 ? numbers : std::vector<int32_t>();
}

void readDataFolder(const std::string& text, LaunchOptions& options)
{
    if (text.empty())
        throw ArgumentError("expected a folder");
    options.DataFolder = text;
}

void readScreen(const std::string& text, LaunchOptions& options)
{
    const std::vector<int32_t> sides = readNumbers(text, 'x', 2);
    if (sides.empty() || std::ranges::min(sides) < 1 || std::ranges::max(sides) > Texture::MaxSide)
        throw ArgumentError(Format("expected WxH, each from 1 to {0}, not \"{1}\"", Texture::MaxSide, text));
    options.ScreenWidth = sides[0];
    options.ScreenHeight = sides[1];
}

void readSafeArea(const std::string& text, LaunchOptions& options)
{
    const std::vector<int32_t> numbers = readNumbers(text, ',', 4);
    if (numbers.empty() || numbers[2] == 0 || numbers[3] == 0)
        throw ArgumentError(Format("expected X,Y,W,H in whole pixels, not \"{0}\"", text));
    const Rect area{static_cast<float>(numbers[0]), static_cast<float>(numbers[1]), static_cast<float>(numbers[2]),
                    static_cast<float>(numbers[3])};
    if (area.Max().x > static_cast<float>(options.ScreenWidth) ||
        area.Max().y > static_cast<float>(options.ScreenHeight))
        throw ArgumentError(
            Format("{0} lies outside the screen of {1}x{2}", text, options.ScreenWidth, options.ScreenHeight));
    options.SafeArea = area;
}

void readLaunchQuery(const std::string& text, LaunchOptions& options)
{
    const size_t equals = text.find('=');
    if (equals == 0 || equals == text.npos)
        throw ArgumentError(Format("expected KEY=VALUE, not \"{0}\"", text));
    options.LaunchQuery[text.substr(0, equals)] = text.substr(equals + 1);
}

void readScript(const std::string& file, LaunchOptions& options)
{
    options.PlayerScript = Script::Parse(Files::ReadText(file));
}

} // namespace

std::variant<LaunchOptions, ExitStatus> LaunchOptions::Parse(int argc, const char* const* argv)
{
    LaunchOptions options{.ScreenWidth = Screen::DefaultWidth, .ScreenHeight = Screen::DefaultHeight};
    CLI::App parser("Starts Veltra.", "launcher");

    // The readers run in the order in which they are added, so the safe area knows the screen.
    const auto addOption = [&](const char* name, const char* form, auto read, const char* help) {
        const auto readValue = [&options, name, read](const std::string& text) {
            try {
                read(text, options);
            } catch (const Error& error) {
                throw CLI::ValidationError(name, error.what());
            }
        };
        const auto readAll = [readValue](const CLI::results_t& values) {
            std::ranges::for_each(values, readValue);
            return true;
        };
        return parser.add_option(name, CLI::callback_t(readAll), help)->type_name(form);
    };

    parser.add_flag("--headless", options.IsHeadless, "Open no window");
    addOption("--data-dir", "DIR", readDataFolder, "Keep the data here, not in the XDG data folder");
    addOption("--screen", "WxH", readScreen, "The screen's size in pixels");
    addOption("--safe-area", "X,Y,W,H", readSafeArea, "The part that no notch covers, from the bottom left");
    addOption("--launch-query", "KEY=VALUE", readLaunchQuery, "A launch option from the host; may be repeated")
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    parser.add_flag("--direct-ad", options.IsDirectAd, "Start as if inside a playable ad");
    addOption("--script", "FILE", readScript, "Play the file's commands, then quit");

    try {
        parser.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return Success;
    } catch (const CLI::ParseError& error) {
        // The whole usage, not a pointer to it: `./dev run` passes options on, and its caller sees only this.
        std::cerr << "launcher: " << error.what() << "\n\n" << parser.help();
        return BadUsage;
    }
    return options;
}

} // namespace Veltra
