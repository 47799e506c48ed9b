#ifndef _MAPS_H_
#define _MAPS_H_
#define MAP_aerowalk
#define MAP_dm2
#define MAP_dm4
#define MAP_e1m1
#define MAP_start
#define MAP_ztndm3
#endif
