/*
 * Sets up one run from its command-line parameters, keeping the first character of the first two,
 * and tells whether either is a given capital letter, typed in any case.
 */
#include "tapecalc/tapecalc.h"

#include <cctype>

namespace tapecalc {

Tapecalc::Tapecalc(pc::Machine& m, const std::vector<std::string>& params)
    : machine(m), PrinterFile(m.dos) {
  for (std::size_t i = 0; i < ParamChars.size() && i < params.size(); ++i)
    if (!params[i].empty()) ParamChars[i] = params[i][0];
}

bool Tapecalc::ParamIs(char upper) const {
  for (char c : ParamChars)
    if (c != 0 && std::toupper(static_cast<unsigned char>(c)) == upper) return true;
  return false;
}

}  // namespace tapecalc
