/*
 * Reads the command line into Options: the parser fills the fields, then the values are checked
 * and the folders made absolute. Help and the list of bindings are printed on the way and end in
 * an empty result, before a package is asked for. A bad value leaves by Fail or by the parser's
 * own exception.
 */
#include "player/options.h"

#include <cstdlib>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "bindings/bindings.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/web/web_address.h"

namespace brenix {
namespace {

constexpr int kLargestSide = 8192;

std::string DefaultDataFolder() {
  // An empty variable counts as an unset one.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/brenix";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brenix";
  Fail("there is no home folder: give --data");
}

std::string Absolute(const std::string& folder) {
  // Works on the text and the current folder, so the path need not exist yet. From /home,
  // "a/../b/" becomes "/home/b", while the root keeps its slash.
  std::string path = std::filesystem::absolute(folder).lexically_normal();
  if (path.size() > 1 && path.ends_with('/')) path.pop_back();
  return path;
}

void ReadSize(const std::string& text, ApplicationSettings& settings) {
  const std::vector<std::string> sides = Split(text, "x");
  // What is not a number becomes 0, which the range check below refuses.
  settings.width = ParseInt(sides.front()).value_or(0);
  settings.height = ParseInt(sides.back()).value_or(0);
  const auto [shorter, longer] = std::minmax(settings.width, settings.height);
  // The count matters for "640", whose only side is both front and back and would pass as 640 by
  // 640.
  if (sides.size() != 2 || shorter < 1 || longer > kLargestSide) {
    Fail("--size: expected WIDTHxHEIGHT, each from 1 to {}, not \"{}\"", kLargestSide, text);
  }
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv) {
  Options options{.application = {.headless = false}};
  ApplicationSettings& settings = options.application;
  std::optional<std::string> size;

  CLI::App command("Plays a game that brenix-pack has packed.", "brenix");
  command.add_option("--package", settings.packageFolder, "The package")->check(CLI::ExistingDirectory);
  command.add_option("--data", settings.dataFolder, "The folder for updates, preferences and saves");
  command.add_option("--server", settings.server, "Replaces \"server\" in both configurations");
  command.add_flag("--headless", settings.headless, "Draws without a window, and plays no sound");
  command.add_option("--size", size, "The screen in pixels, such as 640x1136");
  command.add_option("--drive", options.driveFile, "A Lua file that plays the game")->check(CLI::ExistingFile);
  bool listBindings = false;
  command.add_flag("--list-bindings", listBindings, "Prints everything that scripts can reach, and ends");
  try {
    command.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", command.help());
    return std::nullopt;
  }

  if (listBindings) {
    // Bindings are installed in the current application, so one has to exist first.
    const Application application;
    InstallBindings();
    fmt::print("{}", DescribeBindings());
    return std::nullopt;
  }
  // Not marked as required to the parser, since --list-bindings has to work without a package.
  if (settings.packageFolder.empty()) Fail("--package is required");
  if (size) ReadSize(*size, settings);
  if (settings.server && !IsWebAddress(*settings.server)) {
    Fail("--server: expected an address that begins with http:// or https://, not \"{}\"", *settings.server);
  }
  settings.packageFolder = Absolute(settings.packageFolder);
  settings.dataFolder = Absolute(settings.dataFolder.empty() ? DefaultDataFolder() : settings.dataFolder);
  settings.cacheFolder = settings.dataFolder + "/cache";
  return options;
}

}  // namespace brenix
