/*
 * Runs the local backend as a command-line program until SIGINT or SIGTERM arrives. The options
 * start out with the defaults and the signing secret from the settings, parsing then overwrites
 * what the command line names, and the server is started from the result.
 */
#include "DevServer/DevServer.h"
#include "Engine/Host/Settings.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>

using namespace Veltra::Dev;

namespace {

/// Where a launcher that was built with the default settings looks.
constexpr int DefaultPort = 8780;

// The command keeps references to `options` and writes to them during parsing, so `options` must
// live at least that long.
void declare(CLI::App& command, DevServerOptions& options)
{
    // Static because `setPolicy` reads the map during parsing, after this function has returned.
    static const std::map<std::string, UpdatePolicy> policies{{"none", UpdatePolicy::None},
                                                              {"hotfix", UpdatePolicy::HotFix},
                                                              {"recommended", UpdatePolicy::Recommended},
                                                              {"forced", UpdatePolicy::Forced}};
    const auto setPolicy = [&options](const std::string& name) { options.Update = policies.at(name); };
    command.add_option("--port", options.Port, "The loopback port; 0 takes a free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    command.add_option("--cdn", options.CdnFolder, "The folder to serve as the CDN's root");
    // The membership check runs before `setPolicy`, so `at` finds the name; an unknown policy
    // becomes a parse error.
    command.add_option_function<std::string>("--update", setPolicy, "The update that the gateway announces")
        ->check(CLI::IsMember(policies));
    command.add_option("--sms-code", options.SmsCode, "The code that every text message stands for")
        ->capture_default_str();
    command.footer("Reports must be signed with VELTRA_SIGNING_SECRET, unless that is empty.");
}

void printLine(const std::string& line)
{
    std::puts(line.c_str());
    // Output into a pipe is buffered in blocks, so without the flush a script that waits for the
    // address would not see it yet.
    std::fflush(stdout);
}

void serveUntilStopped(const DevServerOptions& options)
{
    // Blocked before the server's threads start, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const DevServer server(options);
    // ./dev reads the address from the end of this line.
    printLine("devserver listening on " + server.Url());
    int received = 0;
    // `sigwait` takes the pending signal instead of letting it end the process, so the function
    // returns normally and the server is destroyed.
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    DevServerOptions options{.Port = DefaultPort,
                             .SigningSecret = Veltra::Settings::Get("VELTRA_SIGNING_SECRET"),
                             .OnRequestLine = printLine};
    CLI::App command("The local backend: gateway, log server, passport server, analytics receiver and CDN.");
    declare(command, options);
    try {
        command.parse(argc, argv);
        serveUntilStopped(options);
        return 0;
    } catch (const CLI::ParseError& error) {
        // CLI11 reports `--help` as a parse error too, with exit code 0. Real usage errors become
        // 2, which keeps them apart from the 1 of a failure at run time.
        return command.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "devserver: %s\n", error.what());
        return 1;
    }
}
