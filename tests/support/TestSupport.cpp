#include "TestSupport.h"

#include <fstream>

#include "ActionHandle.h"
#include "ConfigurationData.h"
#include "Situation.h"
#include "WorldModel.h"

std::vector<std::string> readRecording(const std::string& name) {
  std::vector<std::string> texts;
  std::ifstream in(fixturePath(name));
  std::string line;
  while (std::getline(in, line)) {
    std::string::size_type tab = line.find('\t');
    if (tab != std::string::npos) texts.push_back(line.substr(tab + 1));
  }
  return texts;
}

void resetGlobalModels() {
  configurationData = ConfigurationData();
  situation = Situation();
  actionHandle = ActionHandle();
  worldModel = WorldModel();
}
