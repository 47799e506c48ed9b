#ifndef _MAPS_H_
#define _MAPS_H_
#define MAP_a
#define MAP_b
#define MAP_c
#define MAP_d
#define MAP_e
#endif
