#pragma once

#include <algorithm>
#include <string>

// How many objects of one template a pool keeps, and whether it may grow.
struct ObjectPoolItem {
  ObjectPoolItem(std::string obj, int amt, bool exp = true)
      : objectToPool(std::move(obj)), amountToPool(std::max(amt, 2)), shouldExpand(exp) {}

  std::string objectToPool;  // object template name
  int amountToPool;          // at least 2
  bool shouldExpand;
};
