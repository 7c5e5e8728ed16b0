#pragma once

#include "session/session_user.h"
#include "session/session_view.h"

#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A user who gives the answers of a script, in order, and notes every question and message as
// a word: "apply?", "save?", "create?", "over?", "switch?", "restore?", "open-dialog",
// "save-dialog", "choose-unit", "units-written", and "told:load-failed", "told:save-failed",
// "told:not-valid", "told:missing", "told:unit-removed", "told:saved", "told:no-file",
// "told:no-unit", "told:not-read-whole". A question
// the script has no answer for fails the test.
class ScriptedUser : public TSessionUser {
public:
    // Answers: "yes", "no", "cancel" for questions, a path or "" (cancelled) for dialogs, the
    // index of a unit or "" (cancelled) for the choice of units.
    std::deque<std::string> Answers;
    std::vector<std::string> Asked;
    std::vector<std::string> Told;
    // The units last offered, and what the last report said of each.
    std::vector<TUnitDrive> Offered;
    std::vector<TUnitWritten> Written;
    // The inputs last told as not read whole.
    std::vector<int> NotReadWhole;

    TEditAnswer AskApplyEdit() override {
        const std::string answer = Next("apply?");
        return answer == "yes"  ? TEditAnswer::Apply
               : answer == "no" ? TEditAnswer::Drop
                                : TEditAnswer::Cancel;
    }
    TSaveAnswer AskSaveChanges() override {
        const std::string answer = Next("save?");
        return answer == "yes"  ? TSaveAnswer::Save
               : answer == "no" ? TSaveAnswer::Discard
                                : TSaveAnswer::Cancel;
    }
    bool AskCreateFile() override { return Next("create?") == "yes"; }
    bool AskSaveOverOutsideChange(const std::string&) override { return Next("over?") == "yes"; }
    bool AskSwitchMode() override { return Next("switch?") == "yes"; }
    bool AskRestoreJournal(const std::string&, std::int64_t) override {
        return Next("restore?") == "yes";
    }
    std::string ChooseFile(TFileChoice choice, const std::string&) override {
        return Next(choice == TFileChoice::Open ? "open-dialog" : "save-dialog");
    }
    int ChooseUnit(const std::vector<TUnitDrive>& units) override {
        Offered = units;
        const std::string answer = Next("choose-unit");
        return answer.empty() ? -1 : std::stoi(answer);
    }
    void ReportUnitsWritten(const std::vector<TUnitWritten>& written) override {
        Asked.emplace_back("units-written");
        Written = written;
    }
    void TellLinesNotReadWhole(const std::vector<int>& inputs) override {
        Asked.emplace_back("told:not-read-whole");
        NotReadWhole = inputs;
    }
    void Tell(TNotice notice, const std::string& text) override {
        static const char* const kWords[] = {
            "told:load-failed",  "told:save-failed", "told:not-valid", "told:missing",
            "told:unit-removed", "told:saved",       "told:no-file",   "told:no-unit"};
        Asked.emplace_back(kWords[static_cast<int>(notice)]);
        Told.push_back(text);
    }

private:
    std::string Next(const char* question) {
        Asked.emplace_back(question);
        if (Answers.empty()) {
            ADD_FAILURE() << "no answer scripted for " << question;
            return "cancel";
        }
        std::string answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
};

// A view that counts what it was asked to show again.
class RecordingView : public TSessionView {
public:
    void Refresh(TViewParts parts) override { Shown = Shown | parts; }
    void KeyAdded(std::uint16_t code) override { Added.push_back(code); }

    TViewParts Shown;
    std::vector<std::uint16_t> Added;
};
