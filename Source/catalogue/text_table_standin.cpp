/*
 * Returns one fixed GBK move name for ids 0–107 and 144–157, and empty otherwise.
 */
#include "catalogue/text_table_standin.h"

#include "platform/encoding.h"

std::string TextTable::SpecialMoveName(int32_t id) const {
  if ((id >= 0 && id <= 107) || (id >= 144 && id <= 157)) return enc::Gbk("必杀技          ");
  return {};
}
