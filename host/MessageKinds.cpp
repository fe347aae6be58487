// Errors and notices among a plug-in's messages.
#include "MessageKinds.h"

bool IsNotice(const std::string& message) { return message.rfind("SC<--->", 0) == 0; }
