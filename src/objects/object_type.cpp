/*
 * Answers from the registered descriptors; a code outside the enum gives "NONE" and false.
 */
#include "objects/object_type.h"

#include "objects/type_hooks.h"

const char* ObjectTypeName(int type) {
  const char* name = DescriptorOf(type).name;
  return name ? name : "NONE";
}

bool IsEnemyBody(int type) { return DescriptorOf(type).enemyBody; }
