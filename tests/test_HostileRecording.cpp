// Datagrams that the server sends only once, or no server sends, put into a
// real recording and replayed through the player's whole path (parse, world
// update, gate, decision, the datagrams sent) by the replay tool: the run
// ends without a report, every number of the model and of the commands stays
// finite, and every decision is the one the recording without them gives.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "FiniteModel.h"
#include "ReplayRun.h"
#include "TempFile.h"
#include "TestSupport.h"

namespace {
const char* const RECORDING = "field-player-left.log";

struct Line {
  std::string ms;
  std::string text;
};
using Recording = std::vector<Line>;

Recording load() {
  Recording lines;
  std::ifstream in(fixturePath(RECORDING));
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) lines.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return lines;
}

// The index of the first line at or after `from` that begins with `head`.
size_t find(const Recording& r, const std::string& head, size_t from = 0) {
  for (size_t i = from; i < r.size(); i++)
    if (r[i].text.compare(0, head.size(), head) == 0) return i;
  ADD_FAILURE() << "no line begins with " << head;
  return r.size() - 1;
}

// The text put in at line `at`, received in the same millisecond as the
// line it goes before, so it joins that input batch.
Recording inserted(Recording r, size_t at, const std::string& text) {
  r.insert(r.begin() + static_cast<long>(at), Line{r[at].ms, text});
  return r;
}

Recording replaced(Recording r, size_t at, const std::string& text) {
  r[at].text = text;
  return r;
}

// The line with the value of "(key " changed.
std::string withValue(const std::string& line, const std::string& key, const std::string& value) {
  const std::string head = "(" + key + " ";
  const size_t at = line.find(head);
  if (at == std::string::npos) {
    ADD_FAILURE() << key << " not in " << line;
    return line;
  }
  const size_t begin = at + head.size();
  return line.substr(0, begin) + value + line.substr(line.find_first_of(") ", begin));
}

ReplayRun replayOf(const Recording& r, const std::string& name) {
  std::string text;
  for (const Line& line : r) text += line.ms + "\t" + line.text + "\n";
  return runReplay(writeTempFile(name, text));
}

struct Case {
  std::string what;
  Recording recording;
};

// Each case against the recording without what it put in.
void expectTheSameDecisions(const Recording& without, const std::vector<Case>& cases) {
  const ReplayRun clean = replayOf(without, "clean");
  ASSERT_EQ(clean.status, 0) << clean.stderrText;
  ASSERT_GT(clean.lines.size(), 600u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReplayRun hostile = replayOf(c.recording, "hostile");
    EXPECT_EQ(hostile.status, 0) << hostile.stderrText;
    EXPECT_EQ(hostile.stderrText.find("not finite"), std::string::npos) << hostile.stderrText;
    for (const std::string& line : hostile.lines) {
      std::string spaced = line;
      for (char& ch : spaced)
        if (ch == '\t') ch = ' ';
      EXPECT_FALSE(finite_model::hasNonFiniteNumber(spaced.c_str())) << line;
    }
    ASSERT_EQ(hostile.lines.size(), clean.lines.size());
    size_t differing = 0;
    for (size_t i = 0; i < clean.lines.size(); i++) differing += hostile.lines[i] != clean.lines[i];
    EXPECT_EQ(differing, 0u);
  }
}

// A moment of play: a see of the running match, well after the kick-off.
size_t inPlay(const Recording& r) { return find(r, "(see ", find(r, "(hear ", 300)); }
}  // namespace

// The server answers a registration once and sends its parameters once,
// right behind the reply: a second reply, of either kind and for either
// side, and parameters in play, in range or not, change nothing.
TEST(HostileRecording, RepliesAndParametersInPlayChangeNothing) {
  const Recording r = load();
  const size_t play = inPlay(r);
  const std::string ownType = r[find(r, "(player_type (id 1)")].text;
  const std::string strings[] = {
      "(init r 5 play_on)",
      "(init l 5 before_kick_off)",
      "(init l 1 before_kick_off)",
      "(reconnect r play_on)",
      "(reconnect l before_kick_off)",
      "(server_param (simulator_step 100)(slow_down_factor 255))",
      "(server_param (slow_down_factor 2))",
      "(player_param (player_types 1)(pt_max 1e308)(random_seed -1e39))",
      withValue(ownType, "player_decay", "0.9"),
      withValue(ownType, "dash_power_rate", "1e308"),
      withValue(withValue(ownType, "id", "0"), "kickable_margin", "1.4"),
  };
  std::vector<Case> cases;
  for (const std::string& text : strings) cases.push_back({text, inserted(r, play, text)});
  expectTheSameDecisions(r, cases);
  // The same recording for the right side: a reply for the left in play is
  // no reply either.
  const Recording right = replaced(r, 0, "(init r 1 before_kick_off)");
  expectTheSameDecisions(right, {{"(init l 1 play_on) on the right side",
                                  inserted(right, play, "(init l 1 play_on)")},
                                 {"(init r 7 play_on) on the right side",
                                  inserted(right, play, "(init r 7 play_on)")}});
}

// Before the server's own parameters, in the same burst behind the reply, a
// copy with one value out of its range: the copy is refused, and the
// server's own line that follows is taken as it is. Every value the player
// reads from the three parameter messages, including our own type (1) and
// its id.
TEST(HostileRecording, AValueOutOfRangeBeforeTheServersOwnIsRefused) {
  const Recording r = load();
  std::vector<Case> cases;
  const size_t serverParam = find(r, "(server_param ");
  for (const char* factor : {"0", "-1", "101", "99999999999"})
    cases.push_back({std::string("slow_down_factor ") + factor,
                     inserted(r, serverParam,
                              withValue(r[serverParam].text, "slow_down_factor", factor))});
  const size_t playerParam = find(r, "(player_param ");
  std::string hostileParam = r[playerParam].text;
  for (const char* key : {"player_types", "pt_max", "random_seed", "subs_max",
                          "player_decay_delta_max", "kickable_margin_delta_max"})
    hostileParam = withValue(hostileParam, key, "-1e39");
  cases.push_back({"player_param", inserted(r, playerParam, hostileParam)});
  const size_t type = find(r, "(player_type (id 1)");
  const struct {
    const char* key;
    const char* value;
  } fields[] = {{"id", "18"},
                {"id", "-1"},
                {"player_speed_max", "0"},
                {"player_speed_max", "0e999"},
                {"stamina_inc_max", "-1e39"},
                {"player_decay", "1"},
                {"inertia_moment", "1e39"},
                {"dash_power_rate", "1e308"},
                {"player_size", "0"},
                {"kickable_margin", "1e30"},
                {"kick_rand", "-1"},
                {"extra_stamina", "1e39"},
                {"effort_max", "0"},
                {"effort_min", "-1e39"}};
  for (const auto& f : fields)
    cases.push_back({std::string("player_type ") + f.key + " " + f.value,
                     inserted(r, type, withValue(r[type].text, f.key, f.value))});
  expectTheSameDecisions(r, cases);
}

// A sense_body with a stamina or an effort no player has, in a cycle whose
// true values are those of the cycle before: the last sound values stay, and
// so every decision.
TEST(HostileRecording, ABodyFigureNoPlayerHasIsNotTaken) {
  const Recording r = load();
  // The first sense_body in play with the stamina and effort of the one before.
  auto staminaOf = [](const std::string& sense) {
    const size_t at = sense.find("(stamina ");
    return sense.substr(at, sense.find(')', at) + 1 - at);
  };
  size_t previous = find(r, "(sense_body ", inPlay(r));
  size_t play = find(r, "(sense_body ", previous + 1);
  while (staminaOf(r[play].text) != staminaOf(r[previous].text)) {
    previous = play;
    play = find(r, "(sense_body ", play + 1);
  }
  const std::string sense = r[play].text;
  const size_t group = sense.find("(stamina ");
  const std::string kept = staminaOf(sense);
  // "(stamina S E)": each hostile value beside the true other one.
  const size_t blank = kept.find(' ', 9);
  const std::string stamina = kept.substr(9, blank - 9);
  const std::string effort = kept.substr(blank + 1, kept.size() - blank - 2);
  std::vector<Case> cases;
  for (const std::string& body :
       {"(stamina " + stamina + " -1e39)", "(stamina " + stamina + " 1e39)",
        "(stamina " + stamina + " 0e999)", "(stamina -1e39 " + effort + ")",
        "(stamina 1e39 " + effort + ")", "(stamina -1 " + effort + ")"}) {
    std::string text = sense;
    text.replace(group, kept.size(), body);
    cases.push_back({body, replaced(r, play, text)});
  }
  expectTheSameDecisions(r, cases);
}
