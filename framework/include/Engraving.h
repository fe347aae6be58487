// Part-number engraving beyond the helpers of CAPI_Support: the glyph codes of
// the font, where the font and the switch live, and the cut of a text body.
#pragma once

#include "kernel/kernel.hxx"

// Font entry of a character of the single-byte text: "0".."9" 0..9, "A".."Z"
// 10..35, then / \ - > < + # % @ & as 36..45; any other character its own code.
// -1 for a space, which has no glyph and only advances the cursor.
int GlyphCode(unsigned char c);

// Where the glyph font and the settings file lie below the install root.
constexpr const wchar_t* kGlyphFontPath = L"\\Preview_JAP\\font\\font.sat";
constexpr const wchar_t* kSettingsPath = L"\\HOOPS_Ctrl\\setting.ini";

// Cuts a text body made by an engraving wrapper into blank in one Boolean (the
// glyphs go in as separate tools, so glyphs that touch cut cleanly). The cut is
// kept only when blank stays a valid closed solid; otherwise blank is left as
// it was and the failure is returned. An empty text body (a text that failed)
// cuts nothing and succeeds. The text body is used up.
outcome api_kvz_subtract_text(BODY* text, BODY* blank);
