// The MIDI stream player against a stream device that records its buffers:
// the file checks, the stream events, buffer fullness, looping and stopping.
#include "audio/midi_player.h"

#include <gtest/gtest.h>

#include "audio/audio.h"
#include "audio_test_util.h"

using namespace audiotest;

namespace {

// Packs a channel message with the status in the low byte and the data bytes above it: Short(0x90,
// 0x3C, 0x40) is 0x403C90. The top byte stays 0 for data bytes below 0x80, and a message with one
// data byte leaves d2 at 0.
constexpr uint32_t Short(int status, int d1, int d2 = 0) { return static_cast<uint32_t>(status | d1 << 8 | d2 << 16); }

// Puts the recording device in place of the real one for each test. Tests drive the player by
// hand: Play queues the first two buffers, and each fake.CompleteNext() stands for the device
// having finished one.
class MidiPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Closing comes before the swap, so a stream left open earlier is not closed on a device that
    // never opened it.
    MidiClose();
    SetMidiStreamDevice(&fake);
  }
  void TearDown() override {
    // The fake is a member and dies after TearDown, so the player must close its stream on it and
    // then drop the pointer.
    MidiClose();
    SetMidiStreamDevice(nullptr);
  }
  // Loads a format 0 file of one track and starts it.
  void Play(const Bytes& track, bool loop, uint16_t division = 96) {
    // A failed ASSERT here returns from Play only; the calling test still runs on.
    ASSERT_TRUE(MidiOpenStream());
    Bytes file = MidiFile(0, division, {track});
    // file is destroyed when Play returns while the tests go on asking for buffers, so the player
    // may not depend on these bytes after loading.
    ASSERT_EQ(MidiLoadBytes(file.data(), file.size()), 1);
    MidiSetLoop(loop ? 1 : 0);
    ASSERT_EQ(MidiStart(), 1);
  }
  FakeStreamDevice fake;
};

// Each bad file is the good one with a single property changed, so a wrong result points at one
// check. The header chunk takes bytes 0 to 13, the track's tag 14 to 17, its length 18 to 21, and
// the events start at 22.
TEST(MidiLoadTest, ChecksHeaderFormatAndTrack) {
  FakeStreamDevice fake;
  SetMidiStreamDevice(&fake);
  Bytes track;
  Append(track, {0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00});
  Bytes good = MidiFile(0, 96, {track});
  Bytes format1 = MidiFile(1, 96, {track});
  Bytes noHeader = good;
  noHeader[0] = 'X';
  Bytes noTrack = good;
  // Byte 14 is the first letter of the track's tag, right after the 14-byte header chunk.
  noTrack[14] = 'X';
  Bytes tooLong = good;
  // The track has 8 bytes and now claims 9, one more than the file holds.
  tooLong[21] = static_cast<uint8_t>(track.size() + 1);  // the track length's low byte
  Bytes longHeader = MidiFile(0, 96, {track});
  longHeader[7] = 8;  // header length 8: the track starts two bytes later
  longHeader.insert(longHeader.begin() + 14, {0, 0});
  // One byte short of the 22 that the two chunk headers need: the track length itself is cut.
  Bytes shortFile(good.begin(), good.begin() + 21);
  struct Case {
    const char* name;
    const Bytes* bytes;
    int result;
  } cases[] = {
      {"format 0", &good, 1},      {"format 1", &format1, 0},       {"no MThd", &noHeader, 0},
      {"no MTrk", &noTrack, 0},    {"track past end", &tooLong, 0}, {"longer header", &longHeader, 1},
      {"21 bytes", &shortFile, 0},
  };
  std::string dir = OutputDir("load");
  for (const Case& c : cases) {
    std::string path = dir + "/case.mid";
    ASSERT_TRUE(WriteFile(path, *c.bytes));
    // Nothing opens the stream beforehand and nothing closes it between the cases, so loading has
    // to open it when needed and also work on one already open.
    EXPECT_EQ(MidiLoad(path.c_str()), c.result) << c.name;
    EXPECT_TRUE(streamOpen) << c.name << ": the stream stays open";
    // The refused format 1 file follows a good one, so a 0 here also shows that the earlier song
    // no longer counts as loaded.
    EXPECT_EQ(Midi.fileLoaded, c.result) << c.name;
  }
  EXPECT_EQ(MidiLoad((dir + "/missing.mid").c_str()), 0);
  MidiClose();
  EXPECT_FALSE(streamOpen);
  // Compares the two counts without fixing how many opens a load may make; what matters is that
  // none is left over.
  EXPECT_EQ(fake.closes, fake.opens);
  SetMidiStreamDevice(nullptr);
}

TEST(MidiLoadTest, FailedOpenOrPrepareLeavesEverythingClosed) {
  FakeStreamDevice fake;
  SetMidiStreamDevice(&fake);
  fake.failOpen = true;
  EXPECT_EQ(MidiOpenStream(), 0);
  EXPECT_FALSE(streamOpen);
  fake.failOpen = false;
  // Now the device opens and the failure comes one step later, so the player has something to
  // undo.
  fake.failPrepare = true;
  EXPECT_EQ(MidiOpenStream(), 0);
  EXPECT_FALSE(streamOpen);
  EXPECT_EQ(Midi.buffers[0], nullptr);
  // One close, for the second attempt only: the first never got an open stream.
  EXPECT_EQ(fake.closes, 1);
  SetMidiStreamDevice(nullptr);
}

TEST_F(MidiPlayerTest, StartSetsDivisionTempoAndRunningStatus) {
  Bytes t;
  Append(t, {0x05, 0x90, 0x3C, 0x40});  // first delta 5
  Append(t, {0x10, 0x3E, 0x41});        // running status
  // 0xC1 takes one data byte, so the byte after 0x05 is already the next delta. Reading two would
  // shift everything that follows.
  Append(t, {0x10, 0xC1, 0x05});        // program change: one data byte
  // Delta 1, then 0x50, which is below 0x80 and therefore data for the repeated status 0xC1.
  Append(t, {0x01, 0x50});              // running status of a one-byte message
  Append(t, {0x02, 0x80, 0x3C, 0x00});
  Append(t, {0x00, 0xFF, 0x2F, 0x00});
  Play(t, false, 480);
  EXPECT_EQ(fake.division, 480u);
  EXPECT_EQ(fake.tempo, 500000u);
  EXPECT_TRUE(fake.running);
  // The whole track fits in the first buffer, so filling already reached its end. The state has to
  // be set back afterwards, or the first completion would find the track ended.
  EXPECT_EQ(Midi.endState.load(), kMidiRunning) << "reset after the two first fills";
  auto events = fake.AllEvents();
  // Six messages are written and five arrive: the end of track is not sent.
  ASSERT_EQ(events.size(), 5u);
  uint32_t expected[][2] = {{5, Short(0x90, 0x3C, 0x40)},
                            {0x10, Short(0x90, 0x3E, 0x41)},
                            {0x10, Short(0xC1, 0x05)},
                            {1, Short(0xC1, 0x50)},
                            {2, Short(0x80, 0x3C, 0)}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(events[i].delta, expected[i][0]) << i;
    EXPECT_EQ(events[i].event, expected[i][1]) << i;
  }
  // Both buffers were sent at the start; the second is empty as the track ended.
  ASSERT_EQ(fake.sent.size(), 2u);
  EXPECT_EQ(fake.sent[1].size(), 0u);
}

TEST_F(MidiPlayerTest, TempoSysExEscapeAndSkippedMetas) {
  Bytes t;
  Append(t, {0x00, 0x90, 0x3C, 0x40});
  Append(t, {0x0A, 0xFF, 0x21, 0x01, 0x00});              // port: nothing sent, delta kept
  Append(t, {0x0B, 0xFF, 0x01, 0x03, 'a', 'b', 'c'});     // text
  Append(t, {0x0C, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20});  // tempo 500000 -> here 0x07A120
  Append(t, {0x01, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7});
  Append(t, {0x02, 0xF7, 0x03, 0xF3, 0x01, 0x02});
  Append(t, {0x03, 0x3E, 0x40});  // running status survives the system messages
  Append(t, {0x00, 0xFF, 0x2F, 0x00});
  Play(t, false);
  auto e = fake.AllEvents();
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].event, Short(0x90, 0x3C, 0x40));
  // The deltas 10, 11 and 12 add up to 33. Dropping those of the skipped metas would play the rest
  // of the song too early.
  EXPECT_EQ(e[1].delta, 0x0Au + 0x0B + 0x0C) << "the skipped metas' deltas count";
  EXPECT_EQ(e[1].event, kMidiEventTempo | 0x07A120u);
  EXPECT_EQ(Midi.tempo, 0x07A120u);
  EXPECT_EQ(e[2].delta, 1u);
  EXPECT_EQ(e[2].event, kMidiEventLong | 6u) << "0xF0 and the five bytes";
  // The data is filled with zeros to a multiple of four, 6 bytes to 8, while the length in the
  // event stays 6.
  EXPECT_EQ(e[2].data, (Bytes{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0x00, 0x00}));
  EXPECT_EQ(e[3].delta, 2u);
  EXPECT_EQ(e[3].event, kMidiEventLong | 3u) << "escape bytes without the 0xF7";
  EXPECT_EQ(e[3].data, (Bytes{0xF3, 0x01, 0x02, 0x00}));
  EXPECT_EQ(e[4].delta, 3u);
  EXPECT_EQ(e[4].event, Short(0x90, 0x3E, 0x40));
}

// One pass has deltas 5, 20 and 30. On the second pass the first note comes after 30 ticks, not
// 35.
TEST_F(MidiPlayerTest, LoopKeepsTheDeltaBeforeEndOfTrackAndDropsTheFirstDelta) {
  Bytes t;
  Append(t, {0x05, 0x90, 0x3C, 0x40});
  Append(t, {0x14, 0x80, 0x3C, 0x00});
  Append(t, {0x1E, 0xFF, 0x2F, 0x00});
  Play(t, true);
  // The two first buffers are full of the looping song.
  auto e = ParseBuffer(fake.sent[0]);
  ASSERT_GE(e.size(), 4u);
  EXPECT_EQ(e[0].delta, 5u);
  EXPECT_EQ(e[1].delta, 0x14u);
  EXPECT_EQ(e[2].delta, 0x1Eu) << "the pause before the end, then the first event again";
  EXPECT_EQ(e[2].event, Short(0x90, 0x3C, 0x40));
  EXPECT_EQ(e[3].delta, 0x14u);
  // An event takes 12 bytes. After 832 of them 9984 bytes are used, which is below 9988, so one
  // more goes in; at 9996 the filling stops.
  EXPECT_EQ(fake.sent[0].size(), 833u * 12) << "events are put while fewer than 9988 bytes are used";
}

TEST_F(MidiPlayerTest, MessageCutByAFullBufferIsTakenAgainNextBuffer) {
  // 1000 notes with explicit status bytes: the 834th does not fit in the first buffer.
  Bytes t;
  // The first delta stands alone. Each message below is then followed by the delta of the next
  // one, so message i carries (i - 1) % 7.
  t.push_back(0);
  for (int i = 0; i < 1000; ++i) {
    // Channel, note and velocity vary with i, so a message lost, repeated or swapped at the
    // buffer's edge shows up in the comparison.
    Append(t, {0x90 | (i % 2), i % 128, 1 + i % 100});
    t.push_back(static_cast<uint8_t>(i % 7));
  }
  Append(t, {0xFF, 0x2F, 0x00});
  Play(t, false);
  ASSERT_EQ(fake.sent.size(), 2u);
  EXPECT_EQ(fake.sent[0].size(), 9996u);
  auto e = fake.AllEvents();
  // 833 events in the first buffer and 167 in the second: the one that found no room is neither
  // lost nor sent twice.
  ASSERT_EQ(e.size(), 1000u);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(e[i].event, Short(0x90 | (i % 2), i % 128, 1 + i % 100)) << i;
    ASSERT_EQ(e[i].delta, i == 0 ? 0u : static_cast<uint32_t>((i - 1) % 7)) << i;
  }
}

TEST_F(MidiPlayerTest, SysExThatDoesNotFitStartsTheNextBuffer) {
  Bytes t;
  t.push_back(0);
  // The closing 0x00 is the delta of the next message; after the last note it belongs to the
  // SysEx.
  for (int i = 0; i < 830; ++i) Append(t, {0x90, 0x3C, 0x40, 0x00});  // 9960 bytes
  t.push_back(0xF0);
  PutQuantity(t, 30);  // 0xF0 + 30 bytes padded to 32: 9992 is not below 9988
  for (int i = 0; i < 29; ++i) t.push_back(0x10);
  t.push_back(0xF7);
  Append(t, {0x04, 0x90, 0x3D, 0x40, 0x00, 0xFF, 0x2F, 0x00});
  Play(t, false);
  auto first = ParseBuffer(fake.sent[0]);
  auto second = ParseBuffer(fake.sent[1]);
  EXPECT_EQ(first.size(), 830u);
  ASSERT_EQ(second.size(), 2u);
  // 0xF0 and the 30 bytes counted in the file make 31; the padding to 32 is not part of the
  // length.
  EXPECT_EQ(second[0].event, kMidiEventLong | 31u);
  EXPECT_EQ(second[0].data.size(), 32u);
  EXPECT_EQ(second[0].data[0], 0xF0);
  EXPECT_EQ(second[1].delta, 4u);
}

TEST_F(MidiPlayerTest, TempoThatDoesNotFitIsSentAtTheStartOfTheNextBuffer) {
  Bytes t;
  t.push_back(0);
  // 833 notes use 9996 bytes, so the buffer is full when the tempo's turn comes.
  for (int i = 0; i < 833; ++i) Append(t, {0x90, 0x3C, 0x40, 0x00});
  Append(t, {0xFF, 0x51, 0x03, 0x03, 0x0D, 0x40});
  Append(t, {0x09, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00});
  Play(t, false);
  auto second = ParseBuffer(fake.sent[1]);
  ASSERT_EQ(second.size(), 2u);
  // The tempo must stay ahead of the note-off after it, since that note's 9 ticks are to be timed
  // at the new tempo.
  EXPECT_EQ(second[0].event, kMidiEventTempo | 0x030D40u);
  EXPECT_EQ(second[1].delta, 9u);
}

TEST_F(MidiPlayerTest, CompletionRefillsTheCurrentBufferAndStopDoesNot) {
  Bytes t;
  Append(t, {0x00, 0x90, 0x3C, 0x40, 0x10, 0x80, 0x3C, 0x00, 0x10, 0xFF, 0x2F, 0x00});
  Play(t, true);
  ASSERT_EQ(fake.sent.size(), 2u);
  // Midi.current is the buffer the next completion fills. It starts at 0 because the two first
  // fills have gone through both buffers.
  EXPECT_EQ(Midi.current, 0u);
  ASSERT_TRUE(fake.CompleteNext());
  ASSERT_EQ(fake.sent.size(), 3u);
  EXPECT_EQ(fake.sentHeader[2], &Midi.headers[0]);
  EXPECT_EQ(Midi.current, 1u);
  ASSERT_TRUE(fake.CompleteNext());
  EXPECT_EQ(fake.sentHeader[3], &Midi.headers[1]);
  // A refused buffer is not retried: the next completion fills the same one.
  fake.refuseOut = true;
  ASSERT_TRUE(fake.CompleteNext());
  // Midi.current moves on only after a buffer is accepted. It went from 0 to 1 and back to 0, and
  // the refusal leaves it there.
  EXPECT_EQ(Midi.current, 0u);
  fake.refuseOut = false;
  ASSERT_TRUE(fake.CompleteNext());
  EXPECT_EQ(fake.sentHeader.back(), &Midi.headers[0]);
  size_t before = fake.sent.size();
  // Without a buffer still queued the stop would have nothing to return, and the size check at the
  // end would prove nothing.
  ASSERT_FALSE(fake.queue.empty());
  MidiStop();
  EXPECT_EQ(Midi.endState.load(), kMidiStopped);
  EXPECT_EQ(Midi.playing, 0);
  EXPECT_TRUE(fake.queue.empty());
  EXPECT_EQ(fake.sent.size(), before) << "the buffers the stop returns are not refilled";
}

TEST_F(MidiPlayerTest, TrackWithoutLoopEndsAndFallsSilent) {
  Bytes t;
  Append(t, {0x00, 0x90, 0x3C, 0x40, 0x10, 0x80, 0x3C, 0x00, 0x10, 0xFF, 0x2F, 0x00});
  Play(t, false);
  // The start reset the state, so this completion still fills a buffer; that fill meets the end of
  // the track and sets the ended state for good.
  EXPECT_TRUE(fake.CompleteNext());  // buffer 0 done: endState is 0, it is refilled (empty)
  EXPECT_EQ(Midi.endState.load(), kMidiTrackEnded);
  size_t sent = fake.sent.size();
  // Hands back what is still queued. The loop ends because completions after the track's end send
  // nothing new.
  while (fake.CompleteNext()) {
  }
  EXPECT_EQ(fake.sent.size(), sent);
  EXPECT_EQ(Midi.playing, 1) << "only MidiClose resets it";
  EXPECT_EQ(MidiStart(), 1) << "already playing";
}

// Damaged tracks: the player reads nothing outside the track and never spins.
TEST_F(MidiPlayerTest, DamagedTracksEndOrLoopWithoutReadingPastTheTrack) {
  struct Case {
    const char* name;
    Bytes track;
    bool loop;
    size_t eventsPerPass;  // events of one pass through the track (0: none)
  };
  // Larger than a whole buffer, so waiting for the next one would never help. The message is left
  // out and the two notes around it still play, hence two events per pass.
  Bytes hugeSysEx = {0x00, 0x90, 0x3C, 0x40, 0x00, 0xF0};
  PutQuantity(hugeSysEx, 20000);
  hugeSysEx.insert(hugeSysEx.end(), 20000, 0x01);
  Append(hugeSysEx, {0x00, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00});
  std::vector<Case> cases = {
      {"no end of track", {0x00, 0x90, 0x3C, 0x40, 0x10, 0x80, 0x3C, 0x00}, true, 2},
      {"message cut off", {0x00, 0x90, 0x3C, 0x40, 0x10, 0x80, 0x3C}, true, 1},
      {"delta cut off", {0x00, 0x90, 0x3C, 0x40, 0x81, 0x80}, true, 1},
      {"meta length cut off", {0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x01, 0x7F, 'x'}, true, 1},
      {"sysex length cut off", {0x00, 0x90, 0x3C, 0x40, 0x00, 0xF0, 0x85}, true, 1},
      {"only metas", {0x00, 0xFF, 0x01, 0x01, 'x', 0x00, 0xFF, 0x2F, 0x00}, true, 0},
      {"empty track", {}, true, 0},
      {"sysex larger than a buffer", hugeSysEx, true, 2},
      {"no end of track, no loop", {0x00, 0x90, 0x3C, 0x40}, false, 1},
  };
  for (const Case& c : cases) {
    MidiClose();
    // The stream was closed first, as this wipes the device's record of it. Assigning keeps the
    // object's address, so the player's device pointer stays valid.
    fake = FakeStreamDevice{};
    Bytes file = MidiFile(0, 96, {c.track});
    // The track length is exact: any read past it would leave the copy.
    ASSERT_TRUE(MidiOpenStream());
    ASSERT_EQ(MidiLoadBytes(file.data(), file.size()), 1) << c.name;
    MidiSetLoop(c.loop);
    ASSERT_EQ(MidiStart(), 1) << c.name;
    // A looping song queues a new buffer at each completion, so the count is bounded here.
    for (int i = 0; i < 6 && fake.CompleteNext(); ++i) {
    }
    auto events = fake.AllEvents();
    // A pass that yields no event must end the track even with looping on; otherwise one fill
    // would go round forever without the buffer getting any fuller.
    if (c.eventsPerPass == 0 || !c.loop) {
      EXPECT_EQ(Midi.endState.load(), kMidiTrackEnded) << c.name;
      EXPECT_EQ(events.size(), c.eventsPerPass) << c.name;
    } else {
      EXPECT_EQ(Midi.endState.load(), kMidiRunning) << c.name;
      // At 12 bytes an event the two first buffers alone hold 2 * 833 = 1666.
      EXPECT_GT(events.size(), 1000u) << c.name << ": the buffers are full of the loop";
      // Neither the oversized SysEx nor the one with a cut length may reach the device, not even
      // in part.
      for (const StreamEvent& e : events) EXPECT_EQ(e.event & kMidiEventLong, 0u) << c.name;
    }
  }
}

}  // namespace
