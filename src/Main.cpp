#include "Main.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "ActionHandle.h"
#include "Client.h"
#include "ConfigurationData.h"
#include "Contact.h"
#include "Formations.h"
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
const char* DEFAULT_HOST = "127.0.0.1";

bool isDigits(const char* text) {
  if (!*text) return false;
  for (; *text; text++)
    if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
  return true;
}

bool isUniformNumber(int no) { return no >= 1 && no <= 11; }

// Reads the number the text begins with.
int leadingNumber(const char* text) {
  char copy[16];
  std::strncpy(copy, text, sizeof(copy) - 1);
  copy[sizeof(copy) - 1] = '\0';
  int value = 0;
  getInt(copy, value);
  return value;
}

bool lastArgumentIsNumber(int argc, char** argv) {
  return argc > 1 && std::isdigit(static_cast<unsigned char>(argv[argc - 1][0]));
}

void copyBounded(char* target, const char* source, int maxChars) {
  std::snprintf(target, static_cast<size_t>(maxChars) + 1, "%s", source);
}
}  // namespace

bool checkArguments(int argc, char** argv, char* why, int whySize) {
  if (lastArgumentIsNumber(argc, argv)) {
    const char* text = argv[argc - 1];
    if (!isUniformNumber(leadingNumber(text)) || std::strlen(text) > 2) {
      std::snprintf(why, whySize, "the uniform number must be 1 to 11, not '%.20s'", text);
      return false;
    }
  }
  for (int i = 1; i + 1 < argc; i++) {
    if (std::strcmp(argv[i], "--reconnect") != 0) continue;
    const char* value = argv[i + 1];
    if (!isDigits(value) || std::strlen(value) > 2 || !isUniformNumber(leadingNumber(value))) {
      std::snprintf(why, whySize,
                    "--reconnect takes a uniform number from 1 to 11, not '%.20s'", value);
      return false;
    }
  }
  return true;
}

int playerMain(int argc, char** argv) {
  char why[128];
  if (!checkArguments(argc, argv, why, sizeof(why))) {
    std::fprintf(stderr, "player: %s\n", why);
    return EXIT_BAD_ARGUMENTS;
  }

  bool normalRun = true;
  char host[HOST_NAME_MAX_CHARS + 1];
  char reconnect[RECONNECT_MAX_CHARS + 1];
  char text[64];

  if (lastArgumentIsNumber(argc, argv)) worldModel.setMyUniformNO(leadingNumber(argv[argc - 1]));

  copyBounded(host, DEFAULT_HOST, HOST_NAME_MAX_CHARS);
  if (argc > 2 && std::strcmp(argv[1], "--host") == 0)
    copyBounded(host, argv[2], HOST_NAME_MAX_CHARS);

  if (!connection.estabilishConnection(host, DEFAULT_PORT_NUMBER)) {
    std::fprintf(stderr, "player: no link to the server at %s:%d\n", host, DEFAULT_PORT_NUMBER);
    return EXIT_NO_LINK;
  }

  // Each word is examined once, in order; a value that follows an option is
  // examined as a word too.
  for (int i = 1; i < argc; i++) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--configFile") == 0 && hasValue) {
      formations.initialize(argv[i + 1], FT_INITIAL, 1);
    } else if (std::strcmp(argv[i], "--goalie") == 0) {
      connection.sendMessage("(init " TEAM_NAME " (goalie)(version 9))");
      normalRun = false;
    } else if (std::strcmp(argv[i], "--playerConf") == 0 && hasValue) {
      copyBounded(configurationData.playerConfPath, argv[i + 1], PLAYER_CONF_PATH_MAX_CHARS);
      configurationData.playerConfInitialize();
    } else if (std::strcmp(argv[i], "--reconnect") == 0 && hasValue) {
      copyBounded(reconnect, argv[i + 1], RECONNECT_MAX_CHARS);
      std::snprintf(text, sizeof(text), "(reconnect " TEAM_NAME " %s)", reconnect);
      connection.sendMessage(text);
      worldModel.setMyUniformNO(leadingNumber(reconnect));
      normalRun = false;
    }
  }

  if (normalRun) {
    formations.initialize("./formations.conf", FT_INITIAL, 1);
    copyBounded(configurationData.playerConfPath, "./player.conf", PLAYER_CONF_PATH_MAX_CHARS);
    configurationData.playerConfInitialize();
    connection.sendMessage("(init " TEAM_NAME " (version 9))");
  }
  connection.sendMessage("(ear (off opp))");

  start();
  return 0;
}
