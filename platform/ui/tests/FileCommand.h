#pragma once
// The command of a row of a program's table of file commands (<program>/ui/tests/FileCommandsTest.cpp).
// A row holds its command as a FileCommand, and a test that runs one command of its own makes
// it one too:
//
//     struct Row {
//         const char* command;
//         suite_test::FileCommand<void(Bench&, const std::string& path)> run;
//     };
//     {"Tallenna", [](Bench& b, const std::string& path) { ... b.W().Tallenna2Click(); }},
//
// scripts/check-file-commands.sh takes a program's file function as tried when a command that the
// tests ran reaches it: the check reads the test objects for what each command's code calls
// (directly, or through the test's own functions and the scripts it hands on, and through the
// program's functions they call) and for the event handlers the commands fired. Which commands
// ran, and which handlers they fired, every command notes here, and the test program writes them
// at its end into the file that the environment variable SUITE_FILE_COMMANDS_FIRED names. A
// function named in a comment, a text or a table of names that no command runs is not tried.

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "platform/ui/Events.h"

namespace suite_test {

// The types of the commands that ran and of the handlers they fired ("command <type>", "handler
// <type>"), written at the end of the test program.
class FiredHandlers {
public:
    static FiredHandlers& Get() {
        static FiredHandlers fired;
        return fired;
    }
    void Ran(const std::type_info& command) { names_.insert("command " + Name(command)); }
    // Notes the handlers fired until it goes; commands inside commands are noted once.
    class Noting {
    public:
        Noting() : saved_(platform::handlerWitness) { platform::handlerWitness = &Note; }
        ~Noting() { platform::handlerWitness = saved_; }
        Noting(const Noting&) = delete;
        Noting& operator=(const Noting&) = delete;

    private:
        platform::HandlerWitness saved_;
    };
    ~FiredHandlers() {
        const char* file = std::getenv("SUITE_FILE_COMMANDS_FIRED");
        if (!file || !*file) return;
        const std::string part = std::string(file) + ".part";
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
        {
            std::ofstream out(part, std::ios::trunc);
            for (const std::string& name : names_) out << name << '\n';
            if (!out) return;
        }
        std::rename(part.c_str(), file);
    }

private:
    static std::string Name(const std::type_info& type) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? name.get() : type.name();
    }
    static void Note(const std::type_info& handler) { Get().names_.insert("handler " + Name(handler)); }
    std::set<std::string> names_;
};

// A row's command as the check finds it in the objects: each command's code is this function of
// its own type.
template <class F, class R, class... A>
struct FileCommandRun {
    F command;
    [[gnu::noinline]] R operator()(A... args) {
        FiredHandlers::Get().Ran(typeid(F));
        FiredHandlers::Noting noting;
        return command(std::forward<A>(args)...);
    }
};

template <class Signature>
class FileCommand;

template <class R, class... A>
class FileCommand<R(A...)> : public std::function<R(A...)> {
public:
    FileCommand() = default;
    FileCommand(std::nullptr_t) {}
    // A command is code of a type of its own, a lambda: not a function pointer or a std::function
    // made elsewhere, whose code the objects would not show behind the call.
    template <class F>
        requires(std::is_class_v<std::remove_cvref_t<F>> && !std::is_same_v<std::remove_cvref_t<F>, FileCommand> &&
                 !std::is_same_v<std::remove_cvref_t<F>, std::function<R(A...)>> &&
                 std::is_invocable_r_v<R, std::decay_t<F>&, A...>)
    FileCommand(F&& command)
        : std::function<R(A...)>(FileCommandRun<std::decay_t<F>, R, A...>{std::forward<F>(command)}) {
        FiredHandlers::Get();  // made before the first command, so that it is written after the last
    }
};

}  // namespace suite_test
