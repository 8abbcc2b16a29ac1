/*
 * Finds an assist's field by its exact name and joins the names for usage texts, both by walking
 * ASSIST_NAMES in table order.
 */
#include "harness/assist_names.h"

uint8_t Assists::*FindAssist(const std::string& name) {
  for (const AssistName& a : ASSIST_NAMES)
    if (name == a.name) return a.field;
  return nullptr;
}

std::string AssistNameList() {
  std::string list;
  for (const AssistName& a : ASSIST_NAMES) {
    if (!list.empty()) list += ", ";
    list += a.name;
  }
  return list;
}
