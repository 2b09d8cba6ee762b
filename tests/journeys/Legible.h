// Whether the texts of a view can be read in the language that is set.
#pragma once

#include "drive/Driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvane {

/// Lets the view come in for a second, then checks each label that it shows: no raw key or placeholder, no
/// overflow, and no text shrunk below a legible size.
void ExpectLegible(Drive::Driver& player, std::string_view view);

/// For a view whose labels take turns, such as a prize popup: checks only the labels that it shows just now,
/// as ExpectLegible does, and also that each stands out from what is drawn around it, so that none is hidden
/// under something, faded out or tinted into its background. Wait until the view has come in.
void ExpectReadable(Drive::Driver& player, std::string_view view);

/// Checks that a shown label stands at the size that its template gives it, on one line: neither shrunk nor
/// broken to fit, as a short word on a button or a counter should be in every language.
void ExpectFullSize(std::string_view label);

/// Checks that nothing of the shown object, such as the level's cup count under a prize's own stage, comes
/// through what covers it: the frame is the same where it stands without it.
void ExpectCovered(Drive::Driver& player, std::string_view name);

/// Writes the frame that shows the view as "<view>.<language>.<width>x<height>.png" into the folder that
/// the environment variable BREVANOR_SHOTS names, if it names one, so that each screen that a test checks can
/// be looked at afterwards (tools/screens/sweep). The checks above keep one of each view that they check.
void KeepShot(Drive::Driver& player, std::string_view view);

/// The languages that the game ships, for a test that looks at views in each of them. Such a test takes the
/// language as its parameter, so that the languages run side by side:
/// `INSTANTIATE_TEST_SUITE_P(, SuiteByLanguage, testing::ValuesIn(ShippedLanguages()), NameOfLanguage)`.
std::vector<std::string> ShippedLanguages();
std::string NameOfLanguage(const testing::TestParamInfo<std::string>& language);

/// Runs `look` once in each window shape that the game is laid out for (540x960, 540x1260, 768x1024), with
/// `options` set to that language and size.
void InEachShape(Drive::DriverOptions& options, std::string_view language, const std::function<void()>& look);

} // namespace Tolvane
