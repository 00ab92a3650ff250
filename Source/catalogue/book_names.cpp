#include "catalogue/book_names.h"

#include "platform/encoding.h"
#include "text/text_table.h"

std::string BookName(int32_t move) {
  // Four books carry a name of their own in place of their move's name.
  switch (move) {
    case 50: return enc::Gbk("俯冲秘传      ");
    case 62: return enc::Gbk("裂空秘卷      ");
    case 87: return enc::Gbk("铁管奥义      ");
    case 92: return enc::Gbk("飞鹰秘传      ");
    default: return TextTable().SpecialMoveName(move);
  }
}
