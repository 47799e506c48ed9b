#ifndef _MAPS_H_
#define _MAPS_H_
#define MAP_dm10
#define MAP_dm2
#define MAP_dm4
#define MAP_e1m1
#endif
