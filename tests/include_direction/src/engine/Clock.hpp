// A clock the engine keeps.
#pragma once
