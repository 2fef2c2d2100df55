#include "common/ProgramProfile.h"

namespace {
ProgramProfile g_profile = ProfileOf(Program::Kalvoneri);
}

ProgramProfile ProfileOf(Program program) {
    ProgramProfile p;
    p.program = program;
    switch (program) {
        case Program::Kalvoneri:
            // The reference behaviour: keyed scrambled form, read and written.
            break;
        case Program::Vaskila:
            p.numberEndsAtBlank = true;
            p.alwaysTestRange = true;
            p.shortenWithoutExtension = true;
            p.commentRule = CommentRule::FirstSlash;
            p.stripCommentsByDefault = true;
            p.sortedSections = true;
            p.scrambleForm = ScrambleForm::Fixed;
            p.writesScrambled = true;
            break;
        case Program::Hirvela:
            p.alwaysTestRange = true;
            p.commentRule = CommentRule::None;
            p.scrambleForm = ScrambleForm::None;
            p.writesScrambled = false;
            break;
        case Program::Sivuri:
            p.scrambleForm = ScrambleForm::Fixed;
            p.writesScrambled = false;
            break;
    }
    return p;
}

const ProgramProfile& CurrentProfile() { return g_profile; }

void SetProgram(Program program) { g_profile = ProfileOf(program); }

void SetProfile(const ProgramProfile& profile) { g_profile = profile; }

ProgramScope::ProgramScope(Program program) : saved_(g_profile) { SetProgram(program); }

ProgramScope::~ProgramScope() { g_profile = saved_; }
