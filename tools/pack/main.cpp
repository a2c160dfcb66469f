/*
 * Offers two commands, one that builds a package from content sources and one that writes the
 * difference between two packages. The chosen command's callback does the work while the arguments
 * are being parsed, so both wrong usage and failed work end up in the handlers below.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/base/error.h"
#include "engine/platform/files.h"
#include "tools/pack/packer.h"

int main(int argc, char** argv) {
  CLI::App app("Packs the content of a Brenix game.", "brenix-pack");
  app.require_subcommand(1);
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return fmt::format("brenix-pack: {}\n", error.what()); });

  // The options are bound to these by reference and filled before the callback runs, so they must
  // outlive the parsing.
  std::string content, package, keyFile;
  CLI::App* build = app.add_subcommand("build", "Make a package from content sources");
  build->add_option("CONTENT", content, "The folder that holds builtin/ and Sources/")->required();
  build->add_option("PACKAGE", package, "The folder to write")->required();
  build->add_option("--key-file", keyFile, "The file whose bytes are the content key")->required();
  build->callback([&] {
    // The key is passed on just as it was read, so a line break at the end of the file belongs to
    // it.
    const auto key = brenix::ReadFile(keyFile);
    if (!key) brenix::Fail("cannot read the key file {}", keyFile);
    brenix::BuildPackage(content, package, *key);
  });

  std::string oldPackage, newPackage, out;
  CLI::App* update = app.add_subcommand("update", "Write what changed between two packages as zips");
  update->add_option("OLD_PACKAGE", oldPackage, "The package that players have")->required();
  update->add_option("NEW_PACKAGE", newPackage, "The package that they should have")->required();
  update->add_option("OUT", out, "The folder to write")->required();
  update->callback([&] { brenix::BuildUpdate(oldPackage, newPackage, out); });

  try {
    app.parse(argc, argv);
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    fmt::print(stderr, "brenix-pack: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
