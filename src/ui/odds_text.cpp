/*
 * Puts the SUCCESS_RATE text before the chance, which is printed unclamped.
 */
#include "ui/odds_text.h"

#include "content/text_assembly.h"

std::string OddsText(int chance) {
    return Text("SUCCESS_RATE") + " " + Number2String(chance) + "/6";
}
