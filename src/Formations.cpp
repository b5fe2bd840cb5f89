/*
 * Loads team formations from a text file into a table and works out where a player should stand
 * for a given ball position. Formations::initialize calls readFormations, which passes each data
 * line to a RecordReader; the reader fills a staged copy and stores it when the record ends.
 * Queries go through current(), which selects the table entry for currentFormation_, so the file
 * has to be read before answers reflect it. A strategic position is the home position plus a pull
 * towards the ball, which is then limited by the values of the player's post. Indices outside the
 * tables give default values instead of errors.
 */
#include "Formations.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

#include "Utility.h"

namespace {
// The record's lines after the formation number.
enum RecordLine {
  // The order is the order of the lines in the file, since the reader compares these values with
  // its running line count. FORMATION_RECORD_LINES has to agree with the number of entries.
  RL_FORMATION = 0, RL_HOME_X, RL_HOME_Y, RL_POSTS, RL_ATTR_X, RL_ATTR_Y, RL_BEHIND_BALL,
  RL_MIN_X, RL_MAX_X
};

bool isTableIndex(int value, int size) { return value >= 0 && value < size; }

// Empty lines, lines of blanks and lines that begin with "#" carry no data; a
// "#" further in is not a comment.
bool isSkippedLine(const std::string& line) {
  // The mark must be the very first character; a blank before it makes the line count as data. An
  // empty line falls through to the loop, which finds nothing to object to.
  if (!line.empty() && line[0] == '#') return true;
  for (char c : line)
    if (!isSpace(c)) return false;
  return true;
}

// Reads one record line after another; a record is applied to a copy of its
// formation and stored when it ends, so a rejected record changes nothing.
class RecordReader {
 public:
  explicit RecordReader(FormationTypeInfo* table) : table_(table) {}

  // Expects lines that carry data, because each call moves the record on by one line whatever the
  // text holds. The parse calls share one text pointer, so consecutive calls take consecutive
  // numbers.
  void readLine(char* text, int lineNO) {
    switch (line_) {
      case RL_FORMATION: startRecord(parseFirstInt(&text), lineNO); break;
      case RL_HOME_X:
        for (int k = 0; k < MAX_TEAM_AGENTS; k++) staging_.setXPosHome(parseFirstDouble(&text), k);
        break;
      case RL_HOME_Y:
        for (int k = 0; k < MAX_TEAM_AGENTS; k++) staging_.setYPosHome(parseFirstDouble(&text), k);
        break;
      case RL_POSTS: readPosts(text, lineNO); break;
      default: readBehaviour(text); break;
    }
    // Lines of a rejected record are counted as well; otherwise the next record would start at the
    // wrong line.
    if (++line_ == FORMATION_RECORD_LINES) finishRecord();
  }

  // A record cut short by the end of the file keeps the lines it had.
  void finishRecord() {
    // When the file ends exactly after a record, line_ is 0 and nothing is stored. Without that
    // test, an empty file would overwrite entry 0 with the blank staging copy.
    if (line_ > 0 && !rejected_) table_[formation_] = staging_;
    line_ = 0;
  }

 private:
  void startRecord(int formation, int lineNO) {
    // Assigned rather than only set, so a rejection ends with its own record.
    rejected_ = !isTableIndex(formation, MAX_FORMATION_TYPES);
    if (rejected_) {
      std::cerr << "(Formations::readFormations) line " << lineNO << ": formation number "
                << formation << " is not 0 to " << MAX_FORMATION_TYPES - 1
                << "; record skipped" << std::endl;
      return;
    }
    formation_ = formation;
    // Starts from the stored entry, so a short record, or a second one for the same formation,
    // keeps the older values it does not replace.
    staging_ = table_[formation];
    staging_.setFormationType(static_cast<FormationType>(formation));
  }

  void readPosts(char* text, int lineNO) {
    for (int k = 0; k < MAX_TEAM_AGENTS; k++) {
      int post = parseFirstInt(&text);
      if (!isTableIndex(post, MAX_PLAYER_TYPES)) {
        // One message per record: a bad formation number or an earlier bad post has already been
        // reported.
        if (!rejected_)
          std::cerr << "(Formations::readFormations) line " << lineNO << ": post " << post
                    << " is not 0 to " << MAX_PLAYER_TYPES - 1 << "; record skipped"
                    << std::endl;
        rejected_ = true;
        return;
      }
      staging_.setPlayerType(static_cast<PlayerPost>(post), k);
    }
  }

  // Each behaviour line holds one value per post, in order of post number, unlike the home and
  // post lines, which hold one per player.
  void readBehaviour(char* text) {
    for (int post = 0; post < MAX_PLAYER_TYPES; post++) {
      PlayerTypeInfo& info = staging_.playerTypeInfoAt(post);
      switch (line_) {
        case RL_ATTR_X: info.setAttrX(parseFirstDouble(&text)); break;
        case RL_ATTR_Y: info.setAttrY(parseFirstDouble(&text)); break;
        // Only the number 1 turns the rule on; other numbers turn it off.
        case RL_BEHIND_BALL: info.setBehindBall(parseFirstInt(&text) == 1); break;
        case RL_MIN_X: info.setMinX(parseFirstDouble(&text)); break;
        case RL_MAX_X: info.setMaxX(parseFirstDouble(&text)); break;
        default: break;
      }
    }
  }

  FormationTypeInfo* table_;
  // The record in progress. It reaches the table only through finishRecord.
  FormationTypeInfo staging_;
  // Meaningful only while rejected_ is false, because a bad number is not stored here.
  int formation_ = 0;
  int line_ = RL_FORMATION;
  bool rejected_ = false;
};
}  // namespace

// ---------------------------------------------------------------------------
// PlayerTypeInfo

PlayerTypeInfo::PlayerTypeInfo() { setValues(PT_ILLEGAL, 0, 0, 0, 0, false); }

PlayerTypeInfo::PlayerTypeInfo(PlayerPost post, double attrX, double attrY, double minX,
                               double maxX, bool behindBall) {
  setValues(post, attrX, attrY, minX, maxX, behindBall);
}

void PlayerTypeInfo::setValues(PlayerPost post, double attrX, double attrY, double minX,
                               double maxX, bool behindBall) {
  playerType_ = post;
  attrX_ = attrX;
  attrY_ = attrY;
  minX_ = minX;
  maxX_ = maxX;
  behindBall_ = behindBall;
}

void PlayerTypeInfo::show(std::ostream& os) const {
  os << "post " << playerType_ << " attr (" << attrX_ << ", " << attrY_ << ") x in [" << minX_
     << ", " << maxX_ << "]" << (behindBall_ ? " behind ball" : "") << "\n";
}

// ---------------------------------------------------------------------------
// FormationTypeInfo

FormationTypeInfo::FormationTypeInfo() : formationType_(FT_ILLEGAL) {
  // Players have no post until a record or a setter gives them one.
  for (PlayerPost& post : playerType_) post = PT_ILLEGAL;
}

// k counts players from 0. An index outside the team changes nothing and returns false, as in the
// other setters here.
bool FormationTypeInfo::setPosHome(AbsPosition pos, int k) {
  if (!isTableIndex(k, MAX_TEAM_AGENTS)) return false;
  homePosition_[k] = pos;
  return true;
}

bool FormationTypeInfo::setXPosHome(double x, int k) {
  if (!isTableIndex(k, MAX_TEAM_AGENTS)) return false;
  homePosition_[k].x = x;
  return true;
}

bool FormationTypeInfo::setYPosHome(double y, int k) {
  if (!isTableIndex(k, MAX_TEAM_AGENTS)) return false;
  homePosition_[k].y = y;
  return true;
}

AbsPosition FormationTypeInfo::getPosHome(int k) const {
  return isTableIndex(k, MAX_TEAM_AGENTS) ? homePosition_[k] : AbsPosition();
}

bool FormationTypeInfo::setPlayerType(PlayerPost post, int k) {
  if (!isTableIndex(k, MAX_TEAM_AGENTS)) return false;
  playerType_[k] = post;
  return true;
}

PlayerPost FormationTypeInfo::getPlayerType(int k) const {
  return isTableIndex(k, MAX_TEAM_AGENTS) ? playerType_[k] : PT_ILLEGAL;
}

bool FormationTypeInfo::setPlayerTypeInfo(PlayerTypeInfo info, int post) {
  if (!isTableIndex(post, MAX_PLAYER_TYPES)) return false;
  playerTypeInfo_[post] = info;
  return true;
}

// A post outside the table gives a default entry, in which both pulls and both x limits are 0.
PlayerTypeInfo FormationTypeInfo::getPlayerTypeInfo(int post) const {
  return isTableIndex(post, MAX_PLAYER_TYPES) ? playerTypeInfo_[post] : PlayerTypeInfo();
}

PlayerTypeInfo FormationTypeInfo::getPlayerTypeInfoOfPlayer(int k) const {
  return getPlayerTypeInfo(getPlayerType(k));
}

void FormationTypeInfo::show(std::ostream& os) const {
  os << "formation " << formationType_ << "\n";
  // Players are printed from 1 although the arrays count from 0.
  for (int k = 0; k < MAX_TEAM_AGENTS; k++)
    os << "  " << k + 1 << ": (" << homePosition_[k].x << ", " << homePosition_[k].y << ") post "
       << playerType_[k] << "\n";
  for (const PlayerTypeInfo& info : playerTypeInfo_) {
    os << "  ";
    info.show(os);
  }
}

// ---------------------------------------------------------------------------
// Formations

Formations::Formations() : currentFormation_(FT_INITIAL), playerNO_(0) {}

// The default constructor runs first, so the members have defined values even if initialize
// returns early.
Formations::Formations(const char* file, FormationType current, int playerNO) : Formations() {
  initialize(file, current, playerNO);
}

// Returns 1 when the file was read and 0 otherwise. Without a file name nothing changes, but after
// a failed read the current formation and player number are still taken over.
int Formations::initialize(const char* file, FormationType current, int playerNO) {
  if (!file || !*file) {
    std::cerr << "(Formations::Formations) No Filename given" << std::endl;
    return 0;
  }
  bool read = readFormations(file);
  if (!read) std::cerr << "(Formations::Formations) Error reading file" << std::endl;
  currentFormation_ = current;
  playerNO_ = playerNO;
  return read ? 1 : 0;
}

// True means that the file could be opened. Rejected records are only reported, and formations
// without a record keep their entries.
bool Formations::readFormations(const char* file) {
  std::ifstream in(file);
  if (!in) {
    std::cerr << "(readValues::readValues) Could not open file '" << file << "'" << std::endl;
    return false;
  }
  // Lines are read whole, whatever their length.
  RecordReader reader(formations_);
  std::string line;
  int lineNO = 0;
  while (std::getline(in, line)) {
    lineNO++;
    // Empty lines have been filtered out by now, so there is a first character to point to. The
    // reader needs a writable pointer, which c_str() would not give.
    if (!isSkippedLine(line)) reader.readLine(&line[0], lineNO);
  }
  // Stores a last record that lacks some of its lines.
  reader.finishRecord();
  return true;
}

const FormationTypeInfo& Formations::current() const {
  // An unusable formation number falls back to the FT_ILLEGAL entry, which must therefore be a
  // valid index itself.
  int f = isTableIndex(currentFormation_, MAX_FORMATION_TYPES) ? currentFormation_ : FT_ILLEGAL;
  return formations_[f];
}

const FormationTypeInfo& Formations::getFormationTypeInfo(FormationType type) const {
  return formations_[isTableIndex(type, MAX_FORMATION_TYPES) ? type : FT_ILLEGAL];
}

PlayerPost Formations::getPlayerType(int k) const {
  // -1 stands for the own player. playerNO_ is then used as an index, so it counts from 0 like k.
  return current().getPlayerType(k == -1 ? playerNO_ : k);
}

PlayerCategory Formations::getPlayerCategory(int k) const {
  switch (getPlayerType(k)) {
    case PT_GOALKEEPER: return PC_GOALKEEPER;
    case PT_DEFENDER_SWEEPER:
    case PT_DEFENDER_WING: return PC_DEFENDER;
    case PT_MIDFIELDER_CENTER:
    case PT_MIDFIELDER_WING: return PC_MIDFIELDER;
    case PT_ATTACKER_WING:
    case PT_ATTACKER: return PC_ATTACKER;
    default: return PC_ILLEGAL;
  }
}

// Here -1 is not replaced by the own player; it gives a default position.
AbsPosition Formations::getHomePositionForPlayerNO(int k) const { return current().getPosHome(k); }

AbsPosition Formations::getStrategicPosition(int playerNum, AbsPosition ball,
                                             double xMaxInPlayMode) const {
  // playerNum counts from 1, unlike the k of the other queries, hence the subtraction.
  switch (current().getPlayerType(playerNum - 1)) {
    case PT_GOALKEEPER: return getStrategicPositionForGoalKeeper(playerNum, ball, xMaxInPlayMode);
    case PT_DEFENDER_SWEEPER:
      return getStrategicPositionForDefenderSweeper(playerNum, ball, xMaxInPlayMode);
    case PT_DEFENDER_WING:
      return getStrategicPositionForDefenderWing(playerNum, ball, xMaxInPlayMode);
    case PT_MIDFIELDER_CENTER:
      return getStrategicPositionForMidfielderCenter(playerNum, ball, xMaxInPlayMode);
    case PT_MIDFIELDER_WING:
      return getStrategicPositionForMidfielderWing(playerNum, ball, xMaxInPlayMode);
    case PT_ATTACKER_WING:
      return getStrategicPositionForAttackerWing(playerNum, ball, xMaxInPlayMode);
    case PT_ATTACKER: return getStrategicPositionForAttacker(playerNum, ball, xMaxInPlayMode);
    default: return getDefaultStrategicPosition(playerNum, ball, xMaxInPlayMode);
  }
}

// Every post shares the one formula and differs only by its behaviour values;
// the entry points per post stay so a post can be given its own rule.
AbsPosition Formations::getStrategicPositionForGoalKeeper(int playerNum, AbsPosition ball,
                                                          double xMax) const {
  return getDefaultStrategicPosition(playerNum, ball, xMax);
}

AbsPosition Formations::getStrategicPositionForDefenderSweeper(int playerNum, AbsPosition ball,
                                                               double xMax) const {
  return getDefaultStrategicPosition(playerNum, ball, xMax);
}

AbsPosition Formations::getStrategicPositionForDefenderWing(int playerNum, AbsPosition ball,
                                                            double xMax) const {
  return getDefaultStrategicPosition(playerNum, ball, xMax);
}

AbsPosition Formations::getStrategicPositionForMidfielderCenter(int playerNum, AbsPosition ball,
                                                                double xMax) const {
  return getDefaultStrategicPosition(playerNum, ball, xMax);
}

AbsPosition Formations::getStrategicPositionForMidfielderWing(int playerNum, AbsPosition ball,
                                                              double xMax) const {
  return getDefaultStrategicPosition(playerNum, ball, xMax);
}

AbsPosition Formations::getStrategicPositionForAttackerWing(int playerNum, AbsPosition ball,
                                                            double xMax) const {
  return getDefaultStrategicPosition(playerNum, ball, xMax);
}

AbsPosition Formations::getStrategicPositionForAttacker(int playerNum, AbsPosition ball,
                                                        double xMax) const {
  return getDefaultStrategicPosition(playerNum, ball, xMax);
}

// The pull values scale the ball position and the home position is added. With home (-10, 5),
// pulls 0.5 and 0.2 and the ball at (20, 10), the result before limits is (0, 7).
AbsPosition Formations::getDefaultStrategicPosition(int playerNum, AbsPosition ball,
                                                    double xMax) const {
  const AbsPosition home = current().getPosHome(playerNum - 1);
  const PlayerTypeInfo info = current().getPlayerTypeInfoOfPlayer(playerNum - 1);
  double x = static_cast<float>(info.getAttrX() * ball.x + home.x);
  double y = static_cast<float>(info.getAttrY() * ball.y + home.y);
  return normalizeStrategicPosition(x, y, ball, info, xMax);
}

// Applies the limits in order of rising priority: behind the ball, the range of the post, then
// xMax. With home y 20, a pull of 0.4 and the ball at y 30, y starts at 32; if that is beyond
// SIDE_HALF_PULL_Y, half the pull is taken back and 26 remains.
AbsPosition Formations::normalizeStrategicPosition(double x, double y, AbsPosition ball,
                                                   const PlayerTypeInfo& info,
                                                   double xMax) const {
  // Near the side lines the pull in y is halved.
  if (std::fabs(y) > SIDE_HALF_PULL_Y) y = static_cast<float>(y - info.getAttrY() * 0.5 * ball.y);
  // Comes before the range, so the range can put the player ahead of the ball again: with the ball
  // at -40 and a lower limit of -30, x becomes -30.
  if (info.getBehindBall() && x > ball.x) x = ball.x;
  if (x > info.getMaxX())
    x = info.getMaxX();
  else if (x < info.getMinX())
    x = info.getMinX();
  // Last, so it wins even over the lower limit of the post: with a lower limit of -10 and xMax of
  // -20, x is -20.
  if (x > xMax) x = xMax;
  return AbsCoordinates(static_cast<float>(x), static_cast<float>(y));
}

Rectangle Formations::createRectangleForPlayerNO(int k) const {
  const PlayerTypeInfo info = current().getPlayerTypeInfoOfPlayer(k);
  const float y = static_cast<float>(current().getPosHome(k).y);
  const float minX = static_cast<float>(info.getMinX());
  const float maxX = static_cast<float>(info.getMaxX());
  // Both cases give a y range centred on the home position and reaching PITCH_WIDTH on its own
  // side. With a width of 68, home y -10 gives 48 to -68 and home y 10 gives 68 to -48.
  if (y <= 0) return Rectangle(minX, maxX, 2 * y + PITCH_WIDTH, -PITCH_WIDTH);
  return Rectangle(minX, maxX, PITCH_WIDTH, 2 * y - PITCH_WIDTH);
}

void Formations::show(std::ostream& os, bool currentOnly) const {
  os << "current formation " << currentFormation_ << ", player " << playerNO_ << "\n";
  // The short form shows the entry that queries use, including the fallback for an unusable
  // number.
  if (currentOnly) {
    current().show(os);
    return;
  }
  for (const FormationTypeInfo& f : formations_) f.show(os);
}
