// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The actions of a sequence: a user's keys and clicks on the main window and its windows, and
// what other programs do to the files in between. Each is shown as the steps a user takes.
#include "steps.h"
#include "window.h"

#include <rapidcheck.h>
#include <rapidcheck/state.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace quorlyn::model {

using Command = rc::state::Command<Model, Sut>;

// An action: what the model says it does, and what the user (or the world) does.
struct Action : Command {
    void apply(Model& m) const override { model(m); }
    void run(const Model& m, Sut& s) const override {
        Model next = m;
        model(next);
        act(s);
        s.check(next);
    }
    virtual void model(Model& m) const = 0;
    virtual void act(Sut& s) const = 0;
};

using Sequence = std::vector<std::shared_ptr<const Command>>;

// Any action, chosen for the model as it stands.
rc::Gen<Sequence> sequences(const Model& start);

// Short fixed sequences, each the shortest a fault was found by; see regressions.cpp.
struct Regression {
    const char* what;
    Sequence steps;
    // Off while its fault is open, with the reason.
    std::optional<Pending> open;
};
std::vector<Regression> regressions();

// Runs a fixed sequence on a fresh window; the error names the step that failed.
std::string runSequence(const Sequence& steps);
void showSequence(std::ostream& os, const Sequence& steps);

// Constructors of single actions for the fixed sequences.
namespace act {
std::shared_ptr<const Command> newList();
std::shared_ptr<const Command> open(std::string folder, std::string name);
std::shared_ptr<const Command> save();
std::shared_ptr<const Command> saveAs(std::string folder, std::string name);
std::shared_ptr<const Command> close();
std::shared_ptr<const Command> typeName(std::string text);
std::shared_ptr<const Command> typeAlias(std::string text);
std::shared_ptr<const Command> typeField(int field, std::string text);
std::shared_ptr<const Command> pasteField(int field, std::string text);
std::shared_ptr<const Command> editField(int field, FieldEdit edit);
std::shared_ptr<const Command> down();
std::shared_ptr<const Command> up();
std::shared_ptr<const Command> pick(int index);
std::shared_ptr<const Command> addName();
std::shared_ptr<const Command> deleteName();
std::shared_ptr<const Command> addAlias();
std::shared_ptr<const Command> deleteAlias();
std::shared_ptr<const Command> cutShort(std::string path, int percent);
std::shared_ptr<const Command> remove(std::string path);
std::shared_ptr<const Command> unreadable(std::string path, bool on);
std::shared_ptr<const Command> renameName(std::string to);
std::shared_ptr<const Command> renameAlias(std::string to);
std::shared_ptr<const Command> undo();
std::shared_ptr<const Command> redo();
std::shared_ptr<const Command> closeWindow(char answer);
std::shared_ptr<const Command> fields(int field, std::string caption);
std::shared_ptr<const Command> layout(int field, bool label, std::string size);
std::shared_ptr<const Command> colors(int box, std::string number);
std::shared_ptr<const Command> secondWindow(std::string folder, std::string name, std::string added);
} // namespace act

} // namespace quorlyn::model
