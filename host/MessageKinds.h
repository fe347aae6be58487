// How kelvara reads the messages a plug-in hands back.
//
// Every message is an error (something the user asked for is missing from
// the model, or no model came back: "Error in api_kvz_solid_cylinder:...",
// "Front shape error!", "No size for MMC!", "Without this type of program!",
// "Alteration KC not made: ...") except a notice: a text the plug-in shows
// for the user to acknowledge while the build goes on as ordered. The only
// notice is the wrench-flat box "SC<--->" followed by the Type text.
#pragma once

#include <string>

bool IsNotice(const std::string& message);
