/*
 * Drives a Machine over scripted, headless and queued input and checks the keys, snapshots, tones
 * and clock readings that come out. The frontends are built before the Machine, which is given the
 * outermost one; a ScriptedFrontend holds a reference to the keyboard behind it, so that one must
 * outlive it. Script turns text into steps, ReadAll drains readkey until the headless frontend
 * ends the run by throwing RunEnded, and ClickKeys is the pointer map the click tests share. Files
 * from snapshots go to a temporary directory.
 */
#include "platform/frontends/scripted_frontend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/dos/temp_dir_for_tests.h"
#include "platform/frontends/headless_frontend.h"
#include "platform/frontends/input_queue.h"
#include "platform/machine/machine.h"

namespace pc {
namespace {

// A script that does not parse fails the test with the parser's message and then counts as empty,
// so the test goes on without reading an optional that holds nothing.
std::vector<ScriptStep> Script(const std::string& text) {
  std::string error;
  auto steps = ParseKeyScript(text, error);
  EXPECT_TRUE(steps) << error;
  return steps.value_or(std::vector<ScriptStep>{});
}

// Every character readkey gives until the run ends, with the status.
std::pair<std::vector<int>, int> ReadAll(Machine& machine) {
  // Declared outside the try block so that the handler can still return what was read before the
  // run ended.
  std::vector<int> chars;
  try {
    // The cast to uint8_t keeps codes above 127 positive where char is signed: é arrives as 0x82,
    // that is 130, not as a negative number.
    for (;;) chars.push_back(static_cast<uint8_t>(machine.readkey()));
  } catch (const RunEnded& end) {
    return {chars, end.status};
  }
}

TEST(ScriptedFrontend, EveryNamedKeyReachesTheProgramAsItsPair) {
  HeadlessFrontend headless;
  ScriptedFrontend frontend(
      headless,
      Script("a<Esc><Enter><Tab><Bksp><F1><F2><F3><F4><F5><F6><F7><F8><F9><F10><Up><Down><Left>"
             "<Right><PgUp><PgDn><Home><End><Ins><Del><C-Left><C-Right><lt><#7>é<#0><#45>"));
  Machine machine(frontend);
  const auto [chars, status] = ReadAll(machine);
  // Keys without a character take two reads, a 0 and then a scan code: F1 gives 0, 59 and
  // Ctrl-Left gives 0, 115. The closing #0 and #45 are two steps of the script, yet read just like
  // such a pair.
  EXPECT_EQ(chars, (std::vector<int>{'a', 27, 13, 9, 8,   0, 59,  0,   60, 0,    61, 0, 62, 0,
                                     63,  0,  64, 0, 65,  0, 66,  0,   67, 0,    68, 0, 72, 0,
                                     80,  0,  75, 0, 77,  0, 73,  0,   81, 0,    71, 0, 79, 0,
                                     82,  0,  83, 0, 115, 0, 116, '<', 7,  0x82, 0,  45}));
  EXPECT_EQ(status, 3);
}

TEST(ScriptedFrontend, ShotsAreTakenAtTheNextKeyWait) {
  testing::TempDir dir;
  HeadlessFrontend headless;
  ScriptedFrontend frontend(headless, Script("<shot:" + dir / "first" + ">x<shot:" +
                                             dir / "second" + "><shot:" + dir / "third" + ">"));
  Machine machine(frontend);
  EXPECT_TRUE(machine.keypressed());
  // Written after keypressed was asked: first.txt can begin with "1" only if that question left
  // the snapshot in front of x untaken.
  machine.console.Write("1");
  EXPECT_EQ(machine.readkey(), 'x');
  EXPECT_TRUE(dir.Exists("first.txt"));
  EXPECT_EQ(dir.Read("first.txt").substr(0, 2), "1 ");
  machine.console.Write("2");
  EXPECT_FALSE(machine.keypressed());  // snapshots are not keys
  EXPECT_FALSE(dir.Exists("second.txt"));
  // This wait takes both remaining snapshots and then, with no key left, falls through to the
  // headless frontend, which ends the run.
  EXPECT_THROW(machine.readkey(), RunEnded);
  EXPECT_EQ(dir.Read("second.txt").substr(0, 2), "12");
  EXPECT_EQ(dir.List(),
            "first.json first.png first.txt second.json second.png second.txt "
            "third.json third.png third.txt");
  EXPECT_TRUE(frontend.Errors().empty());
}

TEST(ScriptedFrontend, PendingShotsAtTheEndAndErrorsKept) {
  testing::TempDir dir;
  HeadlessFrontend headless;
  // The directory "no" does not exist, so the second snapshot fails. TakeSnapshot stops at its
  // first file that cannot be written, which is why one message is expected, naming the .txt file.
  ScriptedFrontend frontend(headless, Script("<shot:" + dir / "late" + "><shot:" + dir / "no/x" +
                                             ">k<shot:" + dir / "never" + ">"));
  Machine machine(frontend);
  frontend.TakePendingShots(machine);
  EXPECT_TRUE(dir.Exists("late.txt"));
  EXPECT_FALSE(dir.Exists("never.txt"));  // behind a key never typed
  ASSERT_EQ(frontend.Errors().size(), 1u);
  EXPECT_THAT(frontend.Errors()[0], ::testing::HasSubstr("no/x.txt"));
}

// A screen's clicks: a click on the top row types "t", any other "o" and
// "k"; the wheel types its way; the map reads what the screen shows when the
// click's turn comes.
std::vector<Key> ClickKeys(const Machine& machine, const Pointer& p) {
  // The order of the tests matters: wheel turns are answered before the position is looked at, and
  // a double click gives "2" on whatever row it falls.
  switch (p.kind) {
    case Pointer::Kind::WheelUp: return {Key{'u', 0}};
    case Pointer::Kind::WheelDown: return {Key{'d', 0}};
    case Pointer::Kind::Click: break;
  }
  if (p.clicks == 2) return {Key{'2', 0}};
  if (p.Row() == 1) return {Key{machine.Screen.Char(1, 1) == 'X' ? uint8_t{'X'} : uint8_t{'t'}, 0}};
  if (p.y >= 350) return {};
  return {Key{'o', 0}, Key{'k', 0}};
}

// Traced through ClickKeys: 3,3 is on the top row and finds the X written there; 9,20 is below it
// and gives "ok"; the wheel gives "u"; y 400 is past 350 and gives nothing; the wheel gives "d".
// The first click at 4,30 gives "ok" and its repeat at the same place counts as a double click,
// "2". After b, 0,0 is on the top row again.
TEST(ScriptedFrontend, PointerActionsBecomeTheKeysOfTheScreenWhenTheirTurnComes) {
  HeadlessFrontend headless;
  ScriptedFrontend frontend(headless, Script("a<click:3,3><click:9,20><wheel:up><click:1,400>"
                                             "<wheel:down><click:4,30><click:4,30>b<click:0,0>"));
  Machine machine(frontend);
  machine.OnPointer = [&](const Pointer& p) { return ClickKeys(machine, p); };
  EXPECT_EQ(machine.readkey(), 'a');
  machine.console.Write("X");  // the screen changed before the click's turn
  const auto [chars, status] = ReadAll(machine);
  EXPECT_EQ(chars, (std::vector<int>{'X', 'o', 'k', 'u', 'd', 'o', 'k', '2', 'b', 'X'}));
  EXPECT_EQ(status, 3);
}

TEST(ScriptedFrontend, KeyWaitingAsksWhatAClickMeans) {
  HeadlessFrontend headless;
  ScriptedFrontend frontend(headless, Script("<click:1,400><click:2,401>"));
  Machine machine(frontend);
  {
    // The map holds for this block and is taken back at its end, which the check after the block
    // relies on.
    ScopedMap<PointerMap> screen(machine.OnPointer,
                                 [&](const Pointer& p) { return ClickKeys(machine, p); });
    EXPECT_FALSE(machine.keypressed());  // a click off the screen types nothing
  }
  EXPECT_FALSE(machine.OnPointer);  // the screen beneath had no map
  EXPECT_THROW(machine.readkey(), RunEnded);
}

// An event holds its kind, its value and the clock when it began. The first delay starts at 0 and
// moves the clock to 25, where nosound is recorded as a tone of 0; the second runs from 25 to
// 1025.
TEST(HeadlessFrontend, RecordsTonesAndDelaysOnTheVirtualClock) {
  HeadlessFrontend headless;
  Machine machine(headless);
  machine.sound(2000);
  machine.delay(25);
  machine.nosound();
  machine.delay(1000);
  using E = HeadlessFrontend::Event;
  EXPECT_EQ(headless.Events(),
            (std::deque<E>{
                {E::Tone, 2000, 0}, {E::Delay, 25, 0}, {E::Tone, 0, 25}, {E::Delay, 1000, 25}}));
  EXPECT_EQ(machine.ClockMs(), 1025u);
  // The 5000 delays overflow the list, which drops its oldest events. The last one begins after
  // 4999 others, at 1025 + 4999 = 6024.
  for (int i = 0; i < 5000; ++i) machine.delay(1);
  EXPECT_EQ(headless.Events().size(), HeadlessFrontend::kEventsKept);
  EXPECT_EQ(headless.Events().back(), (E{E::Delay, 1, 6024}));
}

// The scripted q is not counted as an answer. The three readkey calls and the one BiosWaitKey make
// the 4; keypressed stays false because Esc is given to a wait, not to a question.
TEST(HeadlessFrontend, BatchAnswersEveryKeyWaitWithEsc) {
  HeadlessFrontend batch(HeadlessFrontend::KeyWaits::AnswerEsc);
  ScriptedFrontend frontend(batch, Script("q"));
  Machine machine(frontend);
  EXPECT_EQ(machine.readkey(), 'q');
  EXPECT_FALSE(machine.keypressed());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(machine.readkey(), 27);
  EXPECT_EQ(machine.BiosWaitKey(), 27);
  EXPECT_EQ(batch.KeyWaitsAnswered(), 4);
}

TEST(InputQueue, KeysPointersAndPastesInTheirOrder) {
  HeadlessFrontend headless;
  Machine machine(headless);
  machine.OnPointer = [&](const Pointer& p) { return ClickKeys(machine, p); };
  InputQueue queue;
  queue.Push(Key{'a', 30});
  // At y 100 the click is below the top row and types "ok", between the a and the paste; the later
  // one at y 400 types nothing.
  queue.Push(Pointer{Pointer::Kind::Click, 0, 100});
  queue.Paste("x\x01\x1b\ry\x7f");
  queue.Push(Pointer{Pointer::Kind::Click, 0, 400});
  std::string typed;
  while (const auto key = queue.Next(machine)) typed.push_back(static_cast<char>(key->ch));
  EXPECT_EQ(typed, "aokxy");  // control bytes of a paste are dropped
  EXPECT_FALSE(queue.Ready(machine));
}

// Wheel turns, keys and pasted text have limits of their own: the flood of 5000 turns takes no
// room from the three keys this queue is built to hold, and the paste of a mebibyte is cut to 1024
// characters.
TEST(InputQueue, FloodsAreHeldToTheirLimits) {
  HeadlessFrontend headless;
  Machine machine(headless);
  machine.OnPointer = [&](const Pointer& p) { return ClickKeys(machine, p); };
  InputQueue queue(3);
  for (int i = 0; i < 5000; ++i) queue.Push(Pointer{Pointer::Kind::WheelUp});
  for (int i = 0; i < 10; ++i) queue.Push(Key{'k', 0});
  queue.Paste(std::string(1 << 20, '7'));
  std::string typed;
  while (const auto key = queue.Next(machine)) typed.push_back(static_cast<char>(key->ch));
  EXPECT_EQ(typed, std::string(InputQueue::kPointersHeld, 'u') + "kkk" + std::string(1024, '7'));
}

// The a and eight sevens fill the field, so 992 sevens do not fit. The first of them sounds two
// pitches of 25 ms each, and the rest of the paste is dropped; sounding them all would put the Esc
// 49600 ms later instead of 50.
TEST(InputQueue, APasteThatDoesNotFitSoundsOneToneAndWhatFollowsActsAtOnce) {
  HeadlessFrontend headless;
  Machine machine(headless);
  InputQueue queue;
  queue.Push(Key{'a', 30});
  queue.Paste(std::string(1000, '7'));
  queue.Push(Key{27, 1});
  queue.Paste("xyz");
  // A field of 9 characters: each key past its end sounds the warning tone.
  std::string field;
  const auto type = [&](const Key& key) {
    if (field.size() < 9) {
      field.push_back(static_cast<char>(key.ch));
      return;
    }
    machine.sound(2000);
    machine.delay(25);
    machine.sound(1000);
    machine.delay(25);
    machine.nosound();
  };
  std::optional<Key> key;
  while ((key = queue.Next(machine)) && key->ch != 27) type(*key);
  // The loop above ends on Esc or on an empty queue; a key still held here proves that it was the
  // Esc.
  ASSERT_TRUE(key);
  EXPECT_EQ(field, "a77777777");
  EXPECT_EQ(machine.TonesSounded(), 2u);  // one warning tone, of two pitches
  EXPECT_EQ(machine.ClockMs(), 50u);      // the Esc came after it, not 991 of them
  // A later paste is typed as it comes; one that fits sounds nothing.
  field.clear();
  while ((key = queue.Next(machine))) type(*key);
  EXPECT_EQ(field, "xyz");
  EXPECT_EQ(machine.TonesSounded(), 2u);
}

}  // namespace
}  // namespace pc
