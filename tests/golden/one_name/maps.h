#ifndef _MAPS_H_
#define _MAPS_H_
#define MAP_dm4
#endif
