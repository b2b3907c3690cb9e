#include "board/Cell.hpp"

namespace dunmere::board {

void Cell::AssignItem(BaseItem* item) { baseItem_ = engine::Ref<BaseItem>(item); }

}  // namespace dunmere::board
