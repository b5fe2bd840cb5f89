#include "Main.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <new>

#include "ActionHandle.h"
#include "Client.h"
#include "ConfigurationData.h"
#include "Contact.h"
#include "Formations.h"
#include "Includes.h"
#include "Logger.h"
#include "Netif.h"
#include "Perception.h"
#include "Situation.h"
#include "Synchronize.h"
#include "Utility.h"
#include "WorldModel.h"

// The long-lived objects, built in this order before the entry point runs.
// They stay in this one translation unit so the order holds: building the
// client initialises the world model and reads the situation.
Formations formations;
Contact contact;
ConfigurationData configurationData;
Situation situation;
WorldModel worldModel;
Connection connection;
Client client;
Perception perception;
ActionHandle actionHandle;
std::ofstream oStream;
std::ofstream analyzeStream;
Logger logger(oStream, 0, 400);
Logger analyzeLogger(analyzeStream, 0, 400);
std::ofstream passFile;
std::ofstream offlineData;
Logger Log(std::cout, 0, 0);

namespace {
const char* const INIT_FORMAT = "(init %s (version 9))";
const char* const GOALIE_INIT_FORMAT = "(init %s (goalie)(version 9))";
const char* const RECONNECT_FORMAT = "(reconnect %s %s)";
const char* const DEFAULT_FORMATIONS_FILE = "./formations.conf";
const char* const DEFAULT_PLAYER_CONF_FILE = "./player.conf";

bool isDigits(const char* text) {
  if (!*text) return false;
  for (; *text; text++)
    if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
  return true;
}

// The number the text begins with, read over the whole text.
int leadingNumber(char* text) {
  int value = 0;
  getInt(text, value);
  return value;
}

bool isOption(const char* word, const char* option) { return std::strcmp(word, option) == 0; }

// "--host" counts only as the first argument, and only with a value.
bool hasHostOption(int argc, char** argv) { return argc > 2 && isOption(argv[1], "--host"); }

// The server's host from the command line, cut to the length kept for it.
void chosenHost(int argc, char** argv, char* host) {
  copyBounded(host, HOST_NAME_MAX_CHARS + 1, hasHostOption(argc, argv) ? argv[2] : DEFAULT_HOST);
}

// A last argument that begins with a digit is the own uniform number, unless it
// is the host itself ("--host 127.0.0.1").
bool lastArgumentIsNumber(int argc, char** argv) {
  if (argc < 2 || !std::isdigit(static_cast<unsigned char>(argv[argc - 1][0]))) return false;
  return !(argc == 3 && hasHostOption(argc, argv));
}

bool isReconnectValue(char* value) {
  return isDigits(value) && std::strlen(value) <= static_cast<size_t>(RECONNECT_MAX_CHARS) &&
         isUniformNumber(leadingNumber(value));
}

void readPlayerConf(const char* path) {
  copyBounded(configurationData.playerConfPath, PLAYER_CONF_PATH_MAX_CHARS + 1, path);
  configurationData.playerConfInitialize();
}

// The server takes a team name of letters, digits, '-' and '_' only, and the
// name goes into every registration text.
bool isTeamName(const char* name) {
  const size_t length = std::strlen(name);
  if (length == 0 || length > static_cast<size_t>(TEAM_NAME_MAX_CHARS)) return false;
  for (; *name; name++)
    if (!std::isalnum(static_cast<unsigned char>(*name)) && *name != '-' && *name != '_')
      return false;
  return true;
}

// The last "--team" value, already checked; the built-in name without one.
const char* chosenTeamName(int argc, char** argv) {
  const char* name = TEAM_NAME;
  for (int i = 1; i + 1 < argc; i++)
    if (isOption(argv[i], "--team")) name = argv[i + 1];
  return name;
}

void sendRegistration(const char* format) {
  char text[TEAM_NAME_SIZE + 32];
  std::snprintf(text, sizeof(text), format, configurationData.myTeamName);
  connection.sendMessage(text);
}

void sendReconnect(const char* value) {
  char reconnect[RECONNECT_MAX_CHARS + 1];
  char text[sizeof(reconnect) + TEAM_NAME_SIZE + 32];
  copyBounded(reconnect, RECONNECT_MAX_CHARS + 1, value);
  std::snprintf(text, sizeof(text), RECONNECT_FORMAT, configurationData.myTeamName, reconnect);
  connection.sendMessage(text);
  worldModel.setMyUniformNO(leadingNumber(reconnect));
}

// Every word once, in order; a value that follows an option is examined as a
// word too. An option that needs a value and stands last is ignored. Returns
// whether the run is still a normal one (no goalie or reconnect registration).
bool examineArguments(int argc, char** argv) {
  bool normalRun = true;
  for (int i = 1; i < argc; i++) {
    const bool hasValue = i + 1 < argc;
    if (isOption(argv[i], "--configFile") && hasValue) {
      formations.initialize(argv[i + 1], FT_INITIAL, 1);
    } else if (isOption(argv[i], "--goalie")) {
      sendRegistration(GOALIE_INIT_FORMAT);
      normalRun = false;
    } else if (isOption(argv[i], "--playerConf") && hasValue) {
      readPlayerConf(argv[i + 1]);
    } else if (isOption(argv[i], "--reconnect") && hasValue) {
      sendReconnect(argv[i + 1]);
      normalRun = false;
    }
  }
  return normalRun;
}
}  // namespace

bool checkArguments(int argc, char** argv, char* why, int whySize) {
  char shown[24];
  if (lastArgumentIsNumber(argc, argv) && !isUniformNumber(leadingNumber(argv[argc - 1]))) {
    copyPrintable(argv[argc - 1], shown, sizeof(shown));
    std::snprintf(why, whySize, "the uniform number must be 1 to 11, not '%s'", shown);
    return false;
  }
  for (int i = 1; i + 1 < argc; i++) {
    if (!isOption(argv[i], "--team") || isTeamName(argv[i + 1])) continue;
    copyPrintable(argv[i + 1], shown, sizeof(shown));
    std::snprintf(why, whySize,
                  "--team takes 1 to %d letters, digits, '-' or '_', not '%s'",
                  TEAM_NAME_MAX_CHARS, shown);
    return false;
  }
  for (int i = 1; i + 1 < argc; i++) {
    if (!isOption(argv[i], "--reconnect") || isReconnectValue(argv[i + 1])) continue;
    copyPrintable(argv[i + 1], shown, sizeof(shown));
    std::snprintf(why, whySize, "--reconnect takes a uniform number from 1 to 11, not '%s'",
                  shown);
    return false;
  }
  return true;
}

void rebuildGlobals() {
  formations = Formations();
  contact = Contact();
  configurationData = ConfigurationData();
  situation = Situation();
  worldModel = WorldModel();
  // The message handler holds pointers into itself: rebuild it in place.
  client.~Client();
  new (&client) Client();
  perception = Perception();
  actionHandle = ActionHandle();
  resetClock();
}

int startUp(int argc, char** argv) {
  char why[128];
  if (!checkArguments(argc, argv, why, sizeof(why))) {
    std::fprintf(stderr, "player: %s\n", why);
    return EXIT_BAD_ARGUMENTS;
  }

  if (lastArgumentIsNumber(argc, argv)) worldModel.setMyUniformNO(leadingNumber(argv[argc - 1]));
  copyBounded(configurationData.myTeamName, TEAM_NAME_MAX_CHARS + 1, chosenTeamName(argc, argv));

  char host[HOST_NAME_MAX_CHARS + 1];
  chosenHost(argc, argv, host);
  if (!connection.estabilishConnection(host, DEFAULT_PORT_NUMBER)) {
    std::fprintf(stderr, "player: no link to the server at %s:%d\n", host, DEFAULT_PORT_NUMBER);
    return EXIT_NO_LINK;
  }

  // The default files come after any named on the command line, and only for
  // a plain registration.
  if (examineArguments(argc, argv)) {
    formations.initialize(DEFAULT_FORMATIONS_FILE, FT_INITIAL, 1);
    readPlayerConf(DEFAULT_PLAYER_CONF_FILE);
    sendRegistration(INIT_FORMAT);
  }
  // The ear setting follows the reply.
  client.registration_.sent();
  return 0;
}

int playerMain(int argc, char** argv) {
  int status = startUp(argc, argv);
  if (status != 0) return status;
  start();
  if (client.registration_.isRefused()) {
    std::fprintf(stderr, "player: the server refused the registration: %s\n",
                 client.registration_.refusal());
    return EXIT_REFUSED;
  }
  // Silence after a match is its normal end; silence from the start means
  // there was no server to play with.
  if (!connection.hasHeardServer()) {
    char host[HOST_NAME_MAX_CHARS + 1];
    chosenHost(argc, argv, host);
    std::fprintf(stderr, "player: the server at %s:%d never answered\n", host, DEFAULT_PORT_NUMBER);
    return EXIT_NO_ANSWER;
  }
  return 0;
}
