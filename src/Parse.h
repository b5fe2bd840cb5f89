// The server message parser: reads every datagram of protocol version 9 and
// writes what it carries into the models. Every byte is outside input: no
// reader steps past the datagram's end, numbers and names are checked before
// they are used as indexes, and every copied string is bounded.
#ifndef KESTADUN_PARSE_H
#define KESTADUN_PARSE_H

#include "Types.h"
#include "WorldModel.h"

class Parser {
 public:
  char* buffer;                          // the read position
  char buffer1_[PARSE_BUFFER_SIZE];      // the copy of the datagram being parsed
  FixedObject* fixedObject_;
  TemporaryWorldModel* temporaryWorldModelPointer_;

  Parser();
  // Parses one NUL-terminated datagram; returns its ServerMessage kind.
  int run(const char* text);
  int setFixedObject(FixedObject* fixedObject);
  int setTemporaryWorldModel(TemporaryWorldModel* model);

  // Number readers: each reads at the read position and moves past the
  // number and one further character, but never past the end.
  int getInt();
  short getShort();
  char getChar();
  float getFloat();
  // At a double quote: copies the quoted text into out (at most size - 1
  // characters; a missing closing quote ends at the datagram's end), moves
  // past the closing quote and one more character and returns 0. Otherwise
  // returns -1 and does not move.
  int getString(char* out, int size);

 private:
  int parseSenseData(const char* kind);
  int parseConfigurationData(const char* kind);
  int parseSeeData();
  int parseBodySenseData();
  bool isCopyOfLastSenseBody(long long nowUs) const;
  int parseHearData();
  int parseRefereeMessage();
  int parseInit();
  int parseReconnect();
  bool readSide(Side& side);
  void takeSide(Side side);
  int parseServerParam();
  int parsePlayerParam();
  int parsePlayerType();
  int parseChangeTypeData();
  int parseCoachInformation();
  Marker findFlag(const char* name) const;
  // The flags in the order of their names, so a seen name is found in six
  // comparisons rather than up to fifty-five.
  int flagsByName_[FLAG_NUM];

  // One object of a see.
  struct SeenObject;
  bool readSeenObject(SeenObject& object);
  void readSeenName(SeenObject& object);
  void storeBall(const SeenObject& object);
  void storeMarker(const SeenObject& object);
  void storeLine(const SeenObject& object);
  void storePlayer(const SeenObject& object);
  bool placePlayer(const SeenObject& object, ObjectTypes& type, char& NO);

  // Reading without the one-character step of the public readers.
  bool atNumber() const;
  bool scanInt(int& value);
  bool scanFloat(float& value);
  void skipSpaces();
  void stepOne();
  // Copies the next word (up to a blank, a parenthesis, a quote or the end)
  // into out; a longer word gives an empty out. Returns its length.
  int readWord(char* out, int size);
  // Moves the read position just past key; false when the text holds none.
  bool seek(const char* key);
  bool seekInt(const char* key, int& value);
  bool seekFloat(const char* key, float& value);
  // The last sense_body as it came and when. A player that rejoined before
  // the server noticed its old connection had gone gets every message
  // twice, at once; a copy must not start a second cycle. A stopped clock
  // repeats the cycle number too, but a step later.
  char lastSenseBody_[SENSE_BODY_COPY_SIZE] = {};
  long long lastSenseBodyUs_ = {};
  // The server answers one registration once, and sends its parameters and
  // player types right behind that reply, before play. A later reply or a
  // copy of the parameters in play would change side, number or physics for
  // the rest of the match: they are ignored.
  bool replyTaken_ = false;
  bool parametersOpen_ = false;
  // A reply, once; false when one was taken already.
  bool takeReply();
  // A message of play: the parameters are over.
  void playBegins() { parametersOpen_ = false; }
  // One value of a parameter message: true when it lies in its range,
  // otherwise a line on standard error.
  bool inRange(const char* message, int id, const char* name, float value,
               const ValueRange& range) const;
};

#endif
